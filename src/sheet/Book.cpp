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

// What a failed workbook_close means, in Russian: the library's own text is English.
// The file errors are told by the system's error when the library's call left one.
struct CloseError {
  lxw_error code;
  bool file;  // a file of the library's failed: the system's error says why
  std::string_view text;
};
constexpr auto kCloseErrors = std::to_array<CloseError>({
    {LXW_ERROR_MEMORY_MALLOC_FAILED, false, "не хватает памяти"},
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

std::string closeReason(lxw_error code) {
  const int error = errno;
  for (const CloseError& row : kCloseErrors) {
    if (row.code != code) continue;
    if (row.file && error != 0) return core::systemReason(error);
    return std::string(row.text);
  }
  return "ошибка библиотеки libxlsxwriter (" + std::to_string(static_cast<int>(code)) + ")";
}

}  // namespace

const Xlsx& x() {
  return *xlsx();
}

Book::Book(const std::string& file, std::string parts, std::time_t made, const char* title)
    : parts_(std::move(parts)) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  options.tmpdir = parts_.data();
  book_ = x().workbook_new_opt(file.c_str(), &options);
  if (book_ == nullptr) return;
  properties_.created = made;
  properties_.title = const_cast<char*>(title);
  x().workbook_set_properties(book_, &properties_);
  bold_ = x().workbook_add_format(book_);
  x().format_set_bold(bold_);
  header_ = x().workbook_add_format(book_);
  x().format_set_bold(header_);
  x().format_set_text_wrap(header_);
  x().format_set_align(header_, LXW_ALIGN_CENTER);
  x().format_set_align(header_, LXW_ALIGN_VERTICAL_CENTER);
  x().format_set_border(header_, LXW_BORDER_THIN);
  text_ = x().workbook_add_format(book_);
  x().format_set_border(text_, LXW_BORDER_THIN);
  centred_ = x().workbook_add_format(book_);
  x().format_set_border(centred_, LXW_BORDER_THIN);
  x().format_set_align(centred_, LXW_ALIGN_CENTER);
  right_ = x().workbook_add_format(book_);
  x().format_set_align(right_, LXW_ALIGN_RIGHT);
  wrap_ = x().workbook_add_format(book_);
  x().format_set_text_wrap(wrap_);
  x().format_set_align(wrap_, LXW_ALIGN_VERTICAL_TOP);
}

Book::~Book() {
  if (book_ != nullptr) x().workbook_close(book_);
}

lxw_worksheet* Book::sheet(std::string_view name) {
  const std::string text(name);
  // The library's own rules for a name (31 characters at most, none of []:*?/\, no
  // apostrophe at its ends, not used twice), told in our words.
  const lxw_error invalid = x().workbook_validate_sheet_name(book_, text.c_str());
  if (invalid == LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED) {
    fail("слишком длинное имя листа");
    return nullptr;
  }
  if (invalid != LXW_NO_ERROR) {
    fail("недопустимое имя листа " + text);
    return nullptr;
  }
  lxw_worksheet* s = x().workbook_add_worksheet(book_, text.c_str());
  if (s == nullptr) fail("лист " + text + " не создан");
  return s;
}

lxw_format* Book::number(std::uint8_t decimals, bool bordered, bool money) {
  lxw_format*& f = numbers_[{decimals, bordered, money}];
  if (f == nullptr) {
    f = x().workbook_add_format(book_);
    x().format_set_num_format(f, payment::sheetNumberFormat(decimals, money).c_str());
    if (bordered) x().format_set_border(f, LXW_BORDER_THIN);
  }
  return f;
}

lxw_error Book::close() {
  lxw_workbook* book = book_;
  book_ = nullptr;
  return x().workbook_close(book);
}

void write(lxw_worksheet* s, lxw_row_t row, lxw_col_t col, const std::string& text,
           lxw_format* format) {
  x().worksheet_write_string(s, row, col, text.c_str(), format);
}

void write(Book& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
           std::uint8_t decimals, bool bordered, bool money) {
  x().worksheet_write_number(s, row, col, payment::roundedTo(value, decimals),
                             w.number(decimals, bordered, money));
}

std::string writeBook(const std::string& file, std::time_t made, const char* title,
                      const std::function<void(Book& book)>& fill, core::FileSteps steps) {
  if (xlsx() == nullptr) return core::writeFailed(file, "нет библиотеки libxlsxwriter");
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
    Book w(out.temporary().string(), parts.string(), made, title);
    if (!w.ok()) return core::writeFailed(file, closeReason(LXW_ERROR_MEMORY_MALLOC_FAILED));
    fill(w);
    error = w.error();
    errno = 0;
    const lxw_error closed = w.close();
    if (error.empty() && closed != LXW_NO_ERROR) error = closeReason(closed);
  }
  if (!error.empty()) return core::writeFailed(file, error);
  if (!out.commit()) return core::writeFailed(file, out.reason());
  return {};
}

}  // namespace sheet
