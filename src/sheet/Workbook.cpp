/*
 * Turns a fee ledger into a workbook: a summary sheet first, then one sheet for each table of each
 * report, in ledger order. writeWorkbook gives writeBook a callback that builds these sheets in
 * the Book it receives. The sheet functions share that Book, whose formats they use and whose
 * first recorded error makes writeBook give up the file, so they carry on after a refused cell.
 * Rows and columns count from 0, and a running row decides where the following block starts, which
 * makes the order of the blocks matter.
 */
#include "sheet/Workbook.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "core/SystemErrors.h"
#include "payment/Format.h"
#include "payment/HandedText.h"
#include "payment/Texts.h"
#include "sheet/Book.h"
#include "sheet/PageSetup.h"
#include "sheet/Xlsx.h"

namespace sheet {

namespace {

// Widths in characters: a name column, a label column (hazard class, control), a money
// column, an amount column.
constexpr double kNameWidth = 36;
constexpr double kLabelWidth = 10;
constexpr double kMoneyWidth = 14;
constexpr double kAmountWidth = 18;
// Points: the header's lower row holds a name and its unit on up to three lines.
constexpr double kLowerHeaderHeight = 45;

// Roubles: a report's money columns, its sums and the summary.
void writeMoney(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
                bool bordered) {
  // Rounded to 2 decimals before it is stored, so the cell holds the kopecks shown and no hidden
  // digits; the last argument groups the thousands.
  write(w, s, row, col, value, 2, bordered, true);
}

// Decides the grouping of thousands for a table's numbers; the other columns, amounts and limits
// among them, are written ungrouped.
bool isMoney(payment::LedgerColumn column) {
  using C = payment::LedgerColumn;
  return column == C::Rate || column == C::LimitRate || column == C::Fee || column == C::Total;
}

// A coefficient as typed ("1,2", "1,60"): its value and its decimals; nothing for a text
// that is not plain digits with at most one decimal comma.
std::optional<std::pair<double, std::uint8_t>> typedCoefficient(const std::string& typed) {
  // Only the first comma is taken out, so a second one, as in "1,2,3", stays among the digits and
  // gets the text refused.
  const std::size_t comma = typed.find(',');
  const std::string digits =
      comma == std::string::npos ? typed : typed.substr(0, comma) + typed.substr(comma + 1);
  // Also refuses an empty text, ",5" and "5,". Without a comma, comma is npos and comma + 1 wraps
  // to 0, which equals the size only for the empty text already refused.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || comma == 0 ||
      comma + 1 == typed.size()) {
    return std::nullopt;
  }
  std::string point = typed;
  if (comma != std::string::npos) point[comma] = '.';
  // For "1,60" the comma is at 1 and the size is 4, so 4 - 1 - 1 = 2 decimals: the pair is 1.6 and
  // 2, and the cell still shows the typed zero.
  const auto decimals =
      static_cast<std::uint8_t>(comma == std::string::npos ? 0 : typed.size() - comma - 1);
  return std::pair{std::strtod(point.c_str(), nullptr), decimals};
}

// A coefficient stored as the number typed, with its decimals; otherwise its text.
void writeCoefficient(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col,
                      const std::string& typed) {
  if (const auto number = typedCoefficient(typed)) {
    write(w, s, row, col, number->first, number->second, false, false);
  } else {
    write(w, s, row, col, typed, nullptr);
  }
}

std::string titleOfSheets() {
  return "Расчет платы за загрязнение окружающей природной среды";
}

// What the reports charge nothing for: the medium, the name, then each amount and its
// unit (with its half-year).
void unratedList(Book& w, lxw_worksheet* s, lxw_row_t row,
                 const std::vector<payment::UnratedSubstance>& unrated) {
  // No heading is written for an empty list. row is a copy, so the caller's own position does not
  // move.
  if (unrated.empty()) return;
  write(w, s, row++, 0, std::string(payment::kUnratedHeading), w.bold_);
  for (const payment::UnratedSubstance& substance : unrated) {
    write(w, s, row, 0, std::string(substance.medium), nullptr);
    write(w, s, row, 1, payment::corrected(std::string(substance.name)), nullptr);
    // Amounts and units alternate from column 2: the first pair takes columns 2 and 3, the second
    // 4 and 5.
    lxw_col_t col = 2;
    for (const payment::UnratedAmount& a : substance.amounts) {
      write(w, s, row, col++, a.value, 6, false, false);
      std::string unit(a.unit);
      if (!a.period.empty()) unit.append(", ").append(a.period);
      write(w, s, row, col++, unit, nullptr);
    }
    ++row;
  }
}

void summarySheet(Book& w, const payment::FeeLedger& ledger,
                  const payment::OutputHeading& heading) {
  lxw_worksheet* s = w.sheet(kSummarySheet);
  if (s == nullptr) return;
  lxw_row_t row = 0;
  write(w, s, row++, 0, "Сведения о предприятии", w.bold_);
  for (const payment::HeadingLine& line : heading.lines()) {
    write(w, s, row, 0, line.label, nullptr);
    // The line's own flag chooses the number form; even then a text that typedCoefficient refuses
    // is written as it stands.
    if (line.coefficient) {
      writeCoefficient(w, s, row++, 1, line.text);
    } else {
      write(w, s, row++, 1, line.text, nullptr);
    }
  }
  ++row;
  write(w, s, row++, 0, "Плата за загрязнение окружающей природной среды", w.bold_);
  // Remembered for the print setup, which repeats this row on the pages; its position depends on
  // how many heading lines came before.
  const lxw_row_t tableHeader = row;
  write(w, s, row, 0, "Отчет", w.header_);
  for (std::size_t col = 0; col < payment::kSummaryColumnNames.size(); ++col) {
    write(w, s, row, static_cast<lxw_col_t>(col + 1),
          std::string(payment::kSummaryColumnNames[col]), w.header_);
  }
  ++row;
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
    write(w, s, row, 0, std::string(payment::kSummaryRowNames[r]), w.text_);
    // The bound is inclusive, as kRowTotal is itself the index of the last figure written. Column
    // 0 holds the row's name, so figure col goes to column col + 1.
    for (std::size_t col = 0; col <= payment::kRowTotal; ++col) {
      writeMoney(w, s, row, static_cast<lxw_col_t>(col + 1), ledger.matrix[r][col], true);
    }
    ++row;
  }
  // The heading appears once, before the first warning of whichever report has one. row is stepped
  // before each write here, unlike above: if the table leaves it at 12, the heading is on row 13
  // and the first warning on row 14, with row 12 left empty.
  bool warned = false;
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const std::string& warning : report.warnings) {
      if (!warned) write(w, s, ++row, 0, "Ошибка в расчете!", w.bold_);
      warned = true;
      write(w, s, ++row, 0, warning, nullptr);
    }
  }
  // Starting two rows further on keeps at least one empty row before the list: after warnings row
  // is the last one written, without them it is the first free one.
  unratedList(w, s, row + 2, ledger.unrated);
  w.x().worksheet_set_column(s, 0, 0, kNameWidth, nullptr);
  w.x().worksheet_set_column(s, 1, 4, kAmountWidth, nullptr);
  w.fail(setUpPrinting(w.x(), s,
                       {.repeatedFirst = tableHeader,
                        .repeatedLast = tableHeader,
                        .lastRow = row,
                        .lastCol = static_cast<lxw_col_t>(payment::kSummaryColumnNames.size()),
                        .header = headerText(heading.details.name, titleOfSheets())}));
}

double widthOf(payment::LedgerColumn column) {
  using C = payment::LedgerColumn;
  switch (column) {
    case C::Name:
      return kNameWidth;
    case C::Label:
      return kLabelWidth;
    case C::Amount:
    case C::Limit:
      return kAmountWidth;
    default:
      return kMoneyWidth;
  }
}

// The page's notes, each coefficient as a number right of its text, and its sums, under
// the report's first table; `row` is left after the last.
void notesAndSums(Book& w, lxw_worksheet* s, const payment::ReportLedger& report, lxw_row_t& row,
                  lxw_col_t valueCol) {
  // The labels stand right-aligned just left of the values, so the table needs at least two
  // columns; with valueCol 0 the unsigned column would wrap.
  const auto labelCol = static_cast<lxw_col_t>(valueCol - 1);
  ++row;
  write(w, s, row++, 0, "Примечание:", w.bold_);
  for (const payment::LedgerNote& note : report.notes) {
    write(w, s, row, 0, payment::handedText(note.text), nullptr);
    // The note's text starts in column 0 and its coefficient goes under the table's last column,
    // in line with the sums below.
    writeCoefficient(w, s, row++, valueCol, note.typed);
  }
  if (report.resort) {
    write(w, s, row++, 0, payment::handedText(payment::texts::kResortNote), nullptr);
  }
  ++row;
  write(w, s, row, labelCol, payment::handedText(payment::texts::kGrandTotalLabel), w.right_);
  writeMoney(w, s, row++, valueCol, report.grandTotal, false);
  for (const payment::LedgerSum& sum : report.sums) {
    write(w, s, row, labelCol, payment::handedText(sum.label), w.right_);
    writeMoney(w, s, row++, valueCol, sum.value, false);
  }
}

void tableSheet(Book& w, const payment::ReportLedger& report, const payment::LedgerTable& table,
                bool first, const std::string& enterprise) {
  // The name must be unique in the workbook and within the library's rules; otherwise sheet()
  // records the reason and returns null, and this table is left out.
  lxw_worksheet* s = w.sheet(table.name());
  if (s == nullptr) return;
  // Warnings are joined to the title in the first cell only; the printed page header below uses
  // the report's title without them.
  std::string title = payment::handedText(report.title);
  for (const std::string& warning : report.warnings) {
    title += " (Ошибка в расчете! " + warning + ")";
  }
  write(w, s, 0, 0, title, w.bold_);
  // The header's cells as the page spans them, over the two rows below the title.
  constexpr lxw_row_t kHeaderTop = 1;
  for (const payment::HeaderCell& h : table.header()) {
    const std::string text = payment::handedText(h.html);
    const auto top = static_cast<lxw_row_t>(kHeaderTop + h.row);
    const auto col = static_cast<lxw_col_t>(h.first);
    const auto last = static_cast<lxw_col_t>(h.last);
    const auto bottom = static_cast<lxw_row_t>(top + h.rows - 1);
    // The library refuses to merge a single cell, so only real spans are merged. A cell with row
    // 0, rows 2 and first = last = 0 gives top 1 and bottom 2 and is merged; one with row 1 and
    // rows 1 gives top = bottom = 2 and is written plainly.
    if (last != col || bottom != top) {
      merge(w, s, top, col, bottom, last, text, w.header_);
    } else {
      write(w, s, top, col, text, w.header_);
    }
  }
  // With two header rows this is 1 + 2 = 3: the title is row 0, the header rows 1 and 2, and the
  // panes freeze above row 3.
  const auto dataTop = static_cast<lxw_row_t>(kHeaderTop + table.declared->headerRows());
  w.x().worksheet_set_row(s, kHeaderTop + 1, kLowerHeaderHeight, nullptr);
  lxw_row_t row = dataTop;
  for (const payment::LedgerRow& r : table.rows) {
    for (std::size_t c = 0; c < r.cells.size(); ++c) {
      const payment::LedgerCell& cell = r.cells[c];
      const auto col = static_cast<lxw_col_t>(c);
      if (cell.isNumber()) {
        write(w, s, row, col, cell.value, cell.decimals, true, isMoney(cell.column));
      } else {
        write(w, s, row, col, payment::corrected(cell.text),
              cell.column == payment::LedgerColumn::Label ? w.centred_ : w.text_);
      }
    }
    ++row;
  }
  w.x().worksheet_freeze_panes(s, dataTop, 0);
  for (std::size_t c = 0; c < table.columns().size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    w.x().worksheet_set_column(s, col, col, widthOf(table.columns()[c].kind), nullptr);
  }
  const auto valueCol = static_cast<lxw_col_t>(table.columns().size() - 1);
  // notesAndSums moves row past what it writes, so it must run before the print setup reads row.
  // In both cases row ends one past the last line, hence row - 1 there.
  if (first) notesAndSums(w, s, report, row, valueCol);
  w.fail(setUpPrinting(w.x(), s,
                       {.landscape = payment::printedAcross(report),
                        .repeatedFirst = kHeaderTop,
                        .repeatedLast = dataTop - 1,
                        .lastRow = row - 1,
                        .lastCol = valueCol,
                        .header = headerText(enterprise, payment::handedText(report.title))}));
}

}  // namespace

std::string writeWorkbook(const std::string& file, const payment::FeeLedger& ledger,
                          const payment::OutputHeading& heading, core::FileSteps steps,
                          const Xlsx* library) {
  return writeBook(
      file, heading.made, "Расчет платы за загрязнение окружающей среды",
      [&](Book& w) {
        summarySheet(w, ledger, heading);
        for (const payment::ReportLedger& report : ledger.reports) {
          // Reset for each report, so the notes and sums, which belong to the report as a whole,
          // appear under its first table and are not repeated on its other sheets.
          bool first = true;
          for (const payment::LedgerTable& table : report.tables) {
            tableSheet(w, report, table, first, heading.details.name);
            first = false;
          }
        }
      },
      steps, library);
}

}  // namespace sheet
