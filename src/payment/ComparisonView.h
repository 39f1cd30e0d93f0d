#pragma once
// The comparison as its window, its PDF and its workbook show it: the cells of its table
// (a total line first, a rounding line where the rows miss the total), and the bars of
// the largest changes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "payment/Comparison.h"

namespace payment {

// The columns of the comparison's table; those naming a document take its name.
struct ComparisonColumn {
  std::string_view title;  // "%1" stands for a document's name
  bool number;
  bool money = false;  // roubles, grouped where a reader groups them
};
inline constexpr auto kComparisonColumns = std::to_array<ComparisonColumn>({
    {"Отчет", false},
    {"Вещество", false},
    {"Количество, «%1»", true},
    {"Количество, «%2»", true},
    {"Разница количества", true},
    {"Плата, «%1», руб", true, true},
    {"Плата, «%2», руб", true, true},
    {"Изменение платы, руб", true, true},
    {"За счет количества, руб", true, true},
    {"Прочее, руб", true, true},
    {"Причина", false},
});

// A cell of the table: its text, and for a number the value and decimals its text is
// written from (numberText), so that a workbook stores the number itself. The amounts of
// two half-years ("1,500000 / 2,000000") and an empty cell are text alone.
struct ComparisonCell {
  std::string text;
  std::optional<double> value;
  std::uint8_t decimals = 0;
};

struct ComparisonLine {
  std::vector<ComparisonCell> cells;  // one per column
  int row = -1;                       // its row of the comparison; -1 for the total and rounding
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
