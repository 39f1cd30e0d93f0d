#include "sheet/Book.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include "core/SystemErrors.h"
#include "payment/Format.h"
#include "sheet/Workbook.h"
#include "sheet/Xlsx.h"

namespace sheet {

namespace {

// What the library's errors mean, in Russian: its own text is English. The file errors of
// workbook_close are told by the system's error when the library's call left one.
struct LibraryError {
  lxw_error code;
  bool file;  // a file of the library's failed: the system's error says why
  std::string_view text;
};
constexpr auto kLibraryErrors = std::to_array<LibraryError>({
    {LXW_ERROR_MEMORY_MALLOC_FAILED, false, "не хватает памяти"},
    {LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED, false, "текст длиннее 32767 знаков"},
    {LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, false, "ячейка за пределами листа"},
    {LXW_ERROR_PARAMETER_VALIDATION, false, "неверные границы ячеек"},
    {LXW_ERROR_CREATING_XLSX_FILE, true, "не удалось создать файл книги"},
    {LXW_ERROR_CREATING_TMPFILE, true, "не удалось создать временный файл книги"},
    {LXW_ERROR_READING_TMPFILE, true, "не удалось прочитать временный файл книги"},
    {LXW_ERROR_ZIP_FILE_OPERATION, true, "ошибка записи архива книги"},
    {LXW_ERROR_ZIP_PARAMETER_ERROR, false, "ошибка архива книги"},
    {LXW_ERROR_ZIP_BAD_ZIP_FILE, false, "ошибка архива книги"},
    {LXW_ERROR_ZIP_INTERNAL_ERROR, false, "ошибка архива книги"},
    {LXW_ERROR_ZIP_FILE_ADD, true, "не удалось добавить часть в архив книги"},
    {LXW_ERROR_ZIP_CLOSE, true, "не удалось закрыть архив книги"},
});

std::string reasonOf(lxw_error code) {
  const int error = errno;
  for (const LibraryError& row : kLibraryErrors) {
    if (row.code != code) continue;
    if (row.file && error != 0) return core::systemReason(error);
    return std::string(row.text);
  }
  return "ошибка библиотеки libxlsxwriter (" + std::to_string(static_cast<int>(code)) + ")";
}

// A cell's name in the sheet's letters, from its row and column counted from 0 ("B3").
std::string cellName(lxw_row_t row, lxw_col_t col) {
  std::string letters;
  for (unsigned c = col + 1U; c > 0; c = (c - 1) / 26) {
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  }
  return letters + std::to_string(row + 1);
}

}  // namespace

Book::Book(const Xlsx& library, const std::string& file, std::string parts, std::time_t made,
           const char* title)
    : x_(library), parts_(std::move(parts)) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  options.tmpdir = parts_.data();
  book_ = x_.workbook_new_opt(file.c_str(), &options);
  if (book_ == nullptr) return;
  properties_.created = made;
  properties_.title = const_cast<char*>(title);
  x_.workbook_set_properties(book_, &properties_);
  bold_ = x_.workbook_add_format(book_);
  x_.format_set_bold(bold_);
  header_ = x_.workbook_add_format(book_);
  x_.format_set_bold(header_);
  x_.format_set_text_wrap(header_);
  x_.format_set_align(header_, LXW_ALIGN_CENTER);
  x_.format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
  x_.format_set_border(header_, LXW_BORDER_THIN);
  text_ = x_.workbook_add_format(book_);
  x_.format_set_border(text_, LXW_BORDER_THIN);
  centred_ = x_.workbook_add_format(book_);
  x_.format_set_border(centred_, LXW_BORDER_THIN);
  x_.format_set_align(centred_, LXW_ALIGN_CENTER);
  right_ = x_.workbook_add_format(book_);
  x_.format_set_align(right_, LXW_ALIGN_RIGHT);
  wrap_ = x_.workbook_add_format(book_);
  x_.format_set_text_wrap(wrap_);
  x_.format_set_align(wrap_, LXW_ALIGN_VERTICAL_TOP);
}

Book::~Book() {
  if (book_ != nullptr) x_.workbook_close(book_);
}

lxw_worksheet* Book::sheet(std::string_view name) {
  const std::string text(name);
  // The library's own rules for a name (31 characters at most, none of []:*?/\, no
  // apostrophe at its ends, not used twice), told in our words.
  const lxw_error invalid = x_.workbook_validate_sheet_name(book_, text.c_str());
  if (invalid == LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED) {
    fail("слишком длинное имя листа");
    return nullptr;
  }
  if (invalid != LXW_NO_ERROR) {
    fail("недопустимое имя листа " + text);
    return nullptr;
  }
  lxw_worksheet* s = x_.workbook_add_worksheet(book_, text.c_str());
  if (s == nullptr) fail("лист " + text + " не создан");
  return s;
}

lxw_format* Book::number(std::uint8_t decimals, bool bordered, bool money) {
  lxw_format*& f = numbers_[{decimals, bordered, money}];
  if (f == nullptr) {
    f = x_.workbook_add_format(book_);
    x_.format_set_num_format(f, payment::sheetNumberFormat(decimals, money).c_str());
    if (bordered) x_.format_set_border(f, LXW_BORDER_THIN);
  }
  return f;
}

lxw_error Book::close() {
  lxw_workbook* book = book_;
  book_ = nullptr;
  return x_.workbook_close(book);
}

void Book::check(lxw_error result, const lxw_worksheet* s, lxw_row_t row, lxw_col_t col) {
  if (result == LXW_NO_ERROR) return;
  fail("лист «" + std::string(s->name) + "», ячейка " + cellName(row, col) + ": " +
       reasonOf(result));
}

void write(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, const std::string& text,
           lxw_format* format) {
  w.check(w.x().worksheet_write_string(s, row, col, text.c_str(), format), s, row, col);
}

void merge(Book& w, lxw_worksheet* s, lxw_row_t top, lxw_col_t left, lxw_row_t bottom,
           lxw_col_t right, const std::string& text, lxw_format* format) {
  w.check(w.x().worksheet_merge_range(s, top, left, bottom, right, text.c_str(), format), s, top,
          left);
}

void write(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
           std::uint8_t decimals, bool bordered, bool money) {
  lxw_format* format = w.number(decimals, bordered, money);
  w.check(w.x().worksheet_write_number(s, row, col, payment::roundedTo(value, decimals), format), s,
          row, col);
}

std::string writeBook(const std::string& file, std::time_t made, const char* title,
                      const std::function<void(Book& book)>& fill, core::FileSteps steps,
                      const Xlsx* library) {
  if (library == nullptr) library = xlsx();
  if (library == nullptr) return core::writeFailed(file, "нет библиотеки libxlsxwriter");
  core::AtomicFile out(file, steps);
  if (!out.open()) return core::writeFailed(file, out.reason());
  // The library's parts go to a folder beside the target rather than to TMPDIR: one
  // disk for them and the workbook, and a killed export's parts found by the next.
  const std::filesystem::path parts = out.scratchFolder();
  if (parts.empty()) return core::writeFailed(file, core::systemReason(errno));
  std::string error;
  {
    // The library writes the workbook over the temporary, which keeps the old file's
    // mode and owner; the writer then syncs it and puts it in place.
    Book w(*library, out.temporary().string(), parts.string(), made, title);
    if (!w.ok()) return core::writeFailed(file, reasonOf(LXW_ERROR_MEMORY_MALLOC_FAILED));
    fill(w);
    error = w.error();
    errno = 0;
    const lxw_error closed = w.close();
    if (error.empty() && closed != LXW_NO_ERROR) error = reasonOf(closed);
  }
  if (!error.empty()) return core::writeFailed(file, error);
  if (!out.commit()) return core::writeFailed(file, out.reason());
  return {};
}

}  // namespace sheet
