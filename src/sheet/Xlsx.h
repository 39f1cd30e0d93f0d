#pragma once
// The functions of libxlsxwriter that the workbook uses, found in the library when the
// first workbook is written rather than when the program starts: the library brings
// zlib, minizip and libcrypto with it, whose loading would slow down every run of the
// scenario runner and every start of the desktop program, most of which write no
// workbook; the package names it in its dependencies. Every workbook writes through such
// a table (sheet::Book), so a test may write with a copy that has one function replaced.

#include <xlsxwriter.h>

namespace sheet {

struct Xlsx {
  decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
  decltype(&::workbook_set_properties) workbook_set_properties = nullptr;
  decltype(&::workbook_add_format) workbook_add_format = nullptr;
  decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
  decltype(&::workbook_close) workbook_close = nullptr;
  decltype(&::workbook_validate_sheet_name) workbook_validate_sheet_name = nullptr;
  decltype(&::format_set_align) format_set_align = nullptr;
  decltype(&::format_set_bold) format_set_bold = nullptr;
  decltype(&::format_set_border) format_set_border = nullptr;
  decltype(&::format_set_num_format) format_set_num_format = nullptr;
  decltype(&::format_set_text_wrap) format_set_text_wrap = nullptr;
  decltype(&::worksheet_freeze_panes) worksheet_freeze_panes = nullptr;
  decltype(&::worksheet_merge_range) worksheet_merge_range = nullptr;
  decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
  decltype(&::worksheet_set_row) worksheet_set_row = nullptr;
  decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
  decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
  decltype(&::worksheet_set_paper) worksheet_set_paper = nullptr;
  decltype(&::worksheet_set_landscape) worksheet_set_landscape = nullptr;
  decltype(&::worksheet_set_portrait) worksheet_set_portrait = nullptr;
  decltype(&::worksheet_fit_to_pages) worksheet_fit_to_pages = nullptr;
  decltype(&::worksheet_repeat_rows) worksheet_repeat_rows = nullptr;
  decltype(&::worksheet_print_area) worksheet_print_area = nullptr;
  decltype(&::worksheet_set_header) worksheet_set_header = nullptr;
  decltype(&::worksheet_set_footer) worksheet_set_footer = nullptr;
  decltype(&::lxw_strerror) lxw_strerror = nullptr;
};

// The library's functions, or nullptr when it cannot be loaded.
const Xlsx* xlsx();

}  // namespace sheet
