/*
 * Lays out a fee comparison as a single sheet. writeBook creates the Book, runs the callback given
 * here and replaces the target only if no error was recorded. comparisonSheet moves one row
 * counter down the sheet, so the order of its writes is the order on the page. A refused cell does
 * not stop it: the Book keeps the first reason and writeBook reads it afterwards.
 */
#include "sheet/ComparisonBook.h"

#include "sheet/Book.h"
#include "sheet/PageSetup.h"
#include "sheet/Xlsx.h"

namespace sheet {

namespace {

// Widths in characters: the report, the substance, a number, the reasons.
constexpr double kReportWidth = 22;
constexpr double kNameWidth = 36;
constexpr double kNumberWidth = 15;
constexpr double kReasonWidth = 40;

// The last column is found by position, not by number: with nine columns, index 8 is 40 wide and 2
// to 7 are 15.
double widthOf(std::size_t column) {
  if (column == 0) return kReportWidth;
  if (column == 1) return kNameWidth;
  if (column + 1 == payment::kComparisonColumns.size()) return kReasonWidth;
  return kNumberWidth;
}

void comparisonSheet(Book& w, const payment::ComparisonView& view,
                     const std::vector<std::string>& heading) {
  lxw_worksheet* s = w.sheet(kComparisonSheet);
  if (s == nullptr) return;
  lxw_row_t row = 0;
  write(w, s, row++, 0, view.title, w.bold_);
  for (const std::string& line : heading) write(w, s, row++, 0, line, nullptr);
  ++row;
  // Kept because row moves on. With three heading lines the title and lines fill rows 0 to 3, row
  // 4 stays empty, the header is row 5 and the panes freeze above row 6.
  const lxw_row_t headerRow = row;
  for (std::size_t c = 0; c < view.headers.size(); ++c) {
    write(w, s, row, static_cast<lxw_col_t>(c), view.headers[c], w.header_);
  }
  ++row;
  for (const payment::ComparisonLine& line : view.lines) {
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      const payment::ComparisonCell& cell = line.cells[c];
      // A line must not hold more cells than kComparisonColumns has entries, since c indexes both.
      if (cell.value) {
        // Money grouped, amounts with the decimals their page writes.
        write(w, s, row, col, *cell.value, cell.decimals, true,
              payment::kComparisonColumns[c].money);
      } else {
        // A negative line.row gives text cells the header's format; number cells keep their own.
        write(w, s, row, col, cell.text, line.row < 0 ? w.header_ : w.text_);
      }
    }
    ++row;
  }
  w.x().worksheet_freeze_panes(s, headerRow + 1, 0);
  for (std::size_t c = 0; c < payment::kComparisonColumns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    w.x().worksheet_set_column(s, col, col, widthOf(c), nullptr);
  }
  // row is now one past the last line, while the print area's bounds are inclusive. Success
  // returns an empty text, which leaves the book's error as it was.
  w.fail(setUpPrinting(w.x(), s,
                       {.landscape = true,
                        .repeatedFirst = headerRow,
                        .repeatedLast = headerRow,
                        .lastRow = row == 0 ? 0 : row - 1,
                        .lastCol = static_cast<lxw_col_t>(view.headers.size() - 1),
                        .header = headerText("", view.title)}));
}

}  // namespace

std::string writeComparisonWorkbook(const std::string& file, const payment::ComparisonView& view,
                                    const std::vector<std::string>& heading, std::time_t made,
                                    core::FileSteps steps, const Xlsx* library) {
  return writeBook(
      file, made, "Сравнение платы за загрязнение окружающей среды",
      [&](Book& w) { comparisonSheet(w, view, heading); }, steps, library);
}

}  // namespace sheet
