#pragma once
// How a sheet of the workbook prints: on A4, landscape where its table is wide (as the
// PDF decides), fitted to one page wide, its header rows on every page, its table with
// the lists above and below it as the print area, the enterprise and the sheet's title
// above each page and "Страница N из M" below.

#include <xlsxwriter.h>

#include <string>
#include <string_view>

namespace sheet {

struct PrintSetup {
  bool landscape = false;
  lxw_row_t repeatedFirst = 0;  // the header rows printed on every page
  lxw_row_t repeatedLast = 0;
  lxw_row_t lastRow = 0;  // the print area, from A1
  lxw_col_t lastCol = 0;
  std::string header;  // as headerText makes it
};

// The page header: the enterprise's name on the left, the title on the right, within the
// 255 characters a reader takes, codes included; "&" doubled, as the codes want a
// literal one; a name too long for the rest cut with "…".
std::string headerText(std::string_view enterprise, std::string_view title);

inline constexpr std::size_t kMaxHeaderFooter = 255;
inline constexpr std::string_view kFooter = "&CСтраница &P из &N";

struct Xlsx;

// The setup applied to the sheet through `x`; returns an empty text, or why the library
// refused it.
std::string setUpPrinting(const Xlsx& x, lxw_worksheet* sheet, const PrintSetup& setup);

}  // namespace sheet
