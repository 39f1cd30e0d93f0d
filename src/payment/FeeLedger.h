#pragma once
// The fee as the payment reports compute it, as plain data: for each report its tables
// (the header cells and, row by row, each cell with the decimals its page writes),
// its notes, its sums and the summary matrix that gathers them. The pages are written
// from it, and so are the other outputs of the fee (print, PDF, the workbook), which
// therefore show the same numbers.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payment/ReportTable.h"
#include "payment/SummaryLines.h"

namespace payment {

// One cell of a data row: a text, or a number with the decimals of its column (a column
// of kBySubstance: those of the row's substance).
struct LedgerCell {
  LedgerColumn column = LedgerColumn::Name;
  std::string text;  // Name and Label only
  double value = 0;
  std::uint8_t decimals = 0;
  bool isNumber() const { return isNumberColumn(column); }
  std::uint8_t width() const { return pageWidth(column); }
};

// A data row: the substance it charges and where the payment window listed it.
struct LedgerRow {
  int substance = 0;  // catalogue index
  int category = -1;  // rate-file category of its rate; -1 for a runoff substance not rated
  int gridRow = -1;   // row of the report's grid in the payment window; -1 for fuels (no grid)
  std::vector<LedgerCell> cells;  // in the table's column order

  // The nth number cell of that kind (0 if none): the amounts, rates and tiers by kind.
  double number(LedgerColumn column, int nth = 0) const;
};

// A table of a report: its declaration and its data rows.
struct LedgerTable {
  const ReportTable* declared = nullptr;
  std::vector<LedgerRow> rows;

  std::string_view name() const { return declared->name; }
  std::span<const TableColumn> columns() const { return declared->columns; }
  std::span<const HeaderCell> header() const { return declared->header; }
};

// A data row's cells in the columns of its table: `texts` fill its text columns and
// `numbers` its number columns, each in the columns' order; `mass` is the decimals of a
// column declared kBySubstance.
std::vector<LedgerCell> declaredCells(const ReportTable& table,
                                      std::initializer_list<std::string_view> texts,
                                      std::initializer_list<double> numbers, std::uint8_t mass = 0);

// A sum of a report under the label of its page; roubles, rounded to kopecks.
struct LedgerSum {
  std::string_view label;  // the page's markup around it included
  double value = 0;
};

// A coefficient's note: the text and the coefficient's edit as typed.
struct LedgerNote {
  std::string_view text;
  std::string typed;
};

struct ReportLedger {
  SummaryRow row = SummaryRow::Air;  // the report's row of the summary matrix
  std::string_view fileName;
  std::string_view title;
  std::vector<LedgerTable> tables;
  std::array<LedgerNote, 2> notes;
  bool resort = false;          // "Курортная зона": every fee doubled, a third note
  std::vector<LedgerSum> sums;  // in the page's order
  double grandTotal = 0;        // rounded to kopecks
  // The report's columns 0 to 2 of the summary matrix (its sums, 0 where it has none).
  std::array<double, kRowTotal> matrixCells{};
  // What the report would say in a box, such as "Воздух: ВСВ меньше ПДВ".
  std::vector<std::string> warnings;
};

// Whether a report is printed across the paper (landscape): its widest table has more
// than eight columns. The print and the workbook's page setup decide alike.
inline bool printedAcross(const ReportLedger& report) {
  constexpr std::size_t kPortraitColumns = 8;
  return std::any_of(report.tables.begin(), report.tables.end(),
                     [](const LedgerTable& t) { return t.columns().size() > kPortraitColumns; });
}

// A report's ledger completed: its notes, its sums (the unrounded sums of its rows, in the
// page's order) rounded to kopecks, and its grand total from the unrounded sums.
void settle(ReportLedger& report, std::array<LedgerNote, 2> notes, bool resort,
            std::initializer_list<std::pair<std::string_view, double>> sums);

// An amount of a substance in its unit, with the half-year it belongs to ("" for the year).
struct UnratedAmount {
  double value = 0;
  std::string_view unit;    // "т", "куб.м", "т (куб.м)"
  std::string_view period;  // "", "I пол.", "II пол."
};

// A substance with an amount that the rate file does not rate: charged nothing.
struct UnratedSubstance {
  std::string_view medium;  // "Воздух", "Неорганизованный сброс"
  std::string_view name;    // as the catalogue names it
  // The year's amount; a waste placed by half-years has both halves, cubic metres and
  // tonnes, after the year's amount if it has one.
  std::vector<UnratedAmount> amounts;

  // "Воздух: Оксид углерода"
  std::string line() const;
  // "Оксид углерода — 1,500000 т"; a half-year waste "… — I пол. 2,000000 куб.м, II пол. 1,000000
  // т".
  std::string amountText() const;
};

// The heading of the list of substances not charged, in every output but the pages.
inline constexpr std::string_view kUnratedHeading = "Не начислено: нет ставки в файле ставок";

// The whole fee: the five reports in the order "Расчет платы" writes them, the matrix,
// and the substances that it charges nothing for want of a rate.
struct FeeLedger {
  std::vector<ReportLedger> reports;
  SummaryMatrix matrix{};
  std::vector<UnratedSubstance> unrated;  // in the order of the reports

  const ReportLedger* report(SummaryRow row) const;
};

// The summary as a table: its rows in the matrix's order, and its columns.
inline constexpr auto kSummaryRowNames = std::to_array<std::string_view>({
    "Выбросы от стационарных источников",
    "Выбросы от передвижных источников",
    "Сбросы в водные объекты",
    "Неорганизованный сброс",
    "Размещение отходов",
    "Все отчеты",
});
static_assert(kSummaryRowNames.size() == kSummaryRows);
inline constexpr auto kSummaryColumnNames = std::to_array<std::string_view>({
    "В пределах нормативов, руб",
    "В пределах лимита, руб",
    "Сверхлимит, руб",
    "Всего, руб",
});
static_assert(kSummaryColumnNames.size() == kRowTotal + 1);

// The matrix of these reports: each report's row, the row totals and the sums of all.
SummaryMatrix summaryOf(const std::vector<ReportLedger>& reports);
// Column 3 of the reports' rows and the row of all, from the reports' columns 0 to 2.
void completeSummary(SummaryMatrix& matrix);

// A text of a page as plain text: line breaks as "\n", the superscript 3 as "³", the
// dash entity as "–", other tags left out, the blanks at its start trimmed.
std::string plainText(std::string_view html);

}  // namespace payment
