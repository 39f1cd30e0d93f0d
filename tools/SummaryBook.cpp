// The summary across enterprises as a workbook: the table of the CSV on one sheet, its
// money as numbers, its header frozen and printed on every page.
#include "Summary.h"
#include "sheet/Book.h"
#include "sheet/PageSetup.h"
#include "sheet/Xlsx.h"

namespace script {

namespace {

constexpr std::string_view kSheet = "Сводка";
constexpr const char* kTitle = "Сводка платы за загрязнение окружающей среды по предприятиям";

// Widths in characters: the file, the enterprise, the other details, a sum of roubles.
constexpr double kFileWidth = 30;
constexpr double kNameWidth = 36;
constexpr double kDetailWidth = 12;
constexpr double kMoneyWidth = 16;
constexpr double kReasonWidth = 40;
// Must equal the number of text cells that summaryTable puts before the money; otherwise the
// widths below land on the wrong columns.
constexpr lxw_col_t kDetailColumns = 5;

void summarySheet(sheet::Book& w, const SummaryTable& table) {
  lxw_worksheet* s = w.sheet(kSheet);
  // The table must have a header row, because front() is read below for the last column.
  if (s == nullptr || table.empty()) return;
  for (std::size_t r = 0; r < table.size(); ++r) {
    const auto row = static_cast<lxw_row_t>(r);
    for (std::size_t c = 0; c < table[r].size(); ++c) {
      const auto col = static_cast<lxw_col_t>(c);
      const SummaryCell& cell = table[r][c];
      if (cell.money) {
        sheet::write(w, s, row, col, *cell.money, 2, true, true);
      } else {
        sheet::write(w, s, row, col, cell.text, r == 0 ? w.header_ : w.text_);
      }
    }
  }
  // Taken from the header, which is as wide as the other rows. It is the column of the reason.
  const auto lastCol = static_cast<lxw_col_t>(table.front().size() - 1);
  w.x().worksheet_freeze_panes(s, 1, 0);
  w.x().worksheet_set_column(s, 0, 0, kFileWidth, nullptr);
  w.x().worksheet_set_column(s, 1, 1, kNameWidth, nullptr);
  // Columns count from 0 and both ends are included: 2 to 4 are the details left after file and
  // enterprise, and 5 to lastCol - 1 are the money, grand total included.
  w.x().worksheet_set_column(s, 2, kDetailColumns - 1, kDetailWidth, nullptr);
  w.x().worksheet_set_column(s, kDetailColumns, lastCol - 1, kMoneyWidth, nullptr);
  w.x().worksheet_set_column(s, lastCol, lastCol, kReasonWidth, nullptr);
  // Row 0 alone is repeated. Three documents make five rows with the header and the sums, so
  // lastRow is 4.
  w.fail(sheet::setUpPrinting(w.x(), s,
                              {.landscape = true,
                               .repeatedFirst = 0,
                               .repeatedLast = 0,
                               .lastRow = static_cast<lxw_row_t>(table.size() - 1),
                               .lastCol = lastCol,
                               .header = sheet::headerText("", kTitle)}));
}

}  // namespace

std::string writeSummaryBook(const std::filesystem::path& file, const SummaryTable& table,
                             std::time_t made) {
  return sheet::writeBook(file.string(), made, kTitle,
                          [&table](sheet::Book& w) { summarySheet(w, table); });
}

}  // namespace script
