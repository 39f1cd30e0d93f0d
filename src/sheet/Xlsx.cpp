/*
 * Opens libxlsxwriter at run time and gives the program one shared table of its functions. The
 * first call of xlsx() runs load(), which opens the library by its SONAME and has find() fill the
 * table pointer by pointer. The outcome, good or bad, is kept in a static. The table is all or
 * nothing, so a caller tests the returned pointer once and then needs no test for single
 * functions.
 */
#include "sheet/Xlsx.h"

#include <dlfcn.h>

#include <optional>

namespace sheet {

namespace {

// The library's SONAME, read from the one found at configure time.
constexpr const char* kLibrary = ECOFEE_XLSXWRITER_SONAME;

template <class Function>
bool find(void* library, const char* name, Function& function) {
  // The type of the cast comes from the field, which Xlsx.h declares from the library's own
  // prototype; dlsym itself matches nothing but the name.
  function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT: dlsym's contract
  return function != nullptr;
}

std::optional<Xlsx> load() {
  // RTLD_NOW makes a library with unresolved functions fail here, not at a later call in the
  // middle of a workbook. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded
  // later.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  Xlsx x;
  // The chain stops at the first name not found. A function added to Xlsx needs a line here too,
  // or its pointer stays null while load() still succeeds.
  const bool all = find(library, "workbook_new_opt", x.workbook_new_opt) &&
                   find(library, "workbook_set_properties", x.workbook_set_properties) &&
                   find(library, "workbook_add_format", x.workbook_add_format) &&
                   find(library, "workbook_add_worksheet", x.workbook_add_worksheet) &&
                   find(library, "workbook_close", x.workbook_close) &&
                   find(library, "workbook_validate_sheet_name", x.workbook_validate_sheet_name) &&
                   find(library, "format_set_align", x.format_set_align) &&
                   find(library, "format_set_bold", x.format_set_bold) &&
                   find(library, "format_set_border", x.format_set_border) &&
                   find(library, "format_set_num_format", x.format_set_num_format) &&
                   find(library, "format_set_text_wrap", x.format_set_text_wrap) &&
                   find(library, "worksheet_freeze_panes", x.worksheet_freeze_panes) &&
                   find(library, "worksheet_merge_range", x.worksheet_merge_range) &&
                   find(library, "worksheet_set_column", x.worksheet_set_column) &&
                   find(library, "worksheet_set_row", x.worksheet_set_row) &&
                   find(library, "worksheet_write_number", x.worksheet_write_number) &&
                   find(library, "worksheet_write_string", x.worksheet_write_string) &&
                   find(library, "worksheet_set_paper", x.worksheet_set_paper) &&
                   find(library, "worksheet_set_landscape", x.worksheet_set_landscape) &&
                   find(library, "worksheet_set_portrait", x.worksheet_set_portrait) &&
                   find(library, "worksheet_fit_to_pages", x.worksheet_fit_to_pages) &&
                   find(library, "worksheet_repeat_rows", x.worksheet_repeat_rows) &&
                   find(library, "worksheet_print_area", x.worksheet_print_area) &&
                   find(library, "worksheet_set_header", x.worksheet_set_header) &&
                   find(library, "worksheet_set_footer", x.worksheet_set_footer) &&
                   find(library, "lxw_strerror", x.lxw_strerror);
  if (!all) return std::nullopt;
  return x;  // the library stays loaded for the rest of the run
}

}  // namespace

const Xlsx* xlsx() {
  // Initialised once, even if threads meet here. A failure is kept as well: later calls return
  // nullptr without trying again.
  static const std::optional<Xlsx> loaded = load();
  return loaded ? &*loaded : nullptr;
}

}  // namespace sheet
