#pragma once
// The comparison as its window, its PDF and its workbook show it: the texts of its table
// (a total line first, a rounding line where the rows miss the total), and the bars of
// the largest changes.

#include <string>
#include <vector>

#include "payment/Comparison.h"

namespace payment {

// The columns of the comparison's table; those naming a document take its name.
struct ComparisonColumn {
  std::string_view title;  // "%1" stands for a document's name
  bool number;
};
inline constexpr auto kComparisonColumns = std::to_array<ComparisonColumn>({
    {"Отчет", false},
    {"Вещество", false},
    {"Количество, «%1»", true},
    {"Количество, «%2»", true},
    {"Разница количества", true},
    {"Плата, «%1», руб", true},
    {"Плата, «%2», руб", true},
    {"Изменение платы, руб", true},
    {"За счет количества, руб", true},
    {"Прочее, руб", true},
    {"Причина", false},
});

struct ComparisonLine {
  std::vector<std::string> cells;  // one per column
  int row = -1;                    // its row of the comparison; -1 for the total and rounding
};

struct ComparisonBar {
  std::string label;  // "Оксид азота — воздух", or "прочие"
  double change = 0;  // roubles
  std::vector<std::size_t> rows;
};

struct ComparisonView {
  std::string title;                  // "Сравнение с «2025.ecofee»"
  std::vector<std::string> headers;   // the columns' titles with the names in them
  std::vector<ComparisonLine> lines;  // the total first
  std::vector<ComparisonBar> bars;    // the largest changes, then "прочие" if any are left
};

ComparisonView comparisonView(const Comparison& comparison);

}  // namespace payment
