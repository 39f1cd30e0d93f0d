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
#include "sheet/PageSetup.h"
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

// Only called once writeWorkbook has found the library.
const Xlsx& x() {
  return *xlsx();
}

// Characters of a UTF-8 text, as the workbook counts a sheet's name.
std::size_t characters(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

// Widths in characters: a name column, a money column, an amount column.
constexpr double kNameWidth = 36;
constexpr double kLabelWidth = 10;
constexpr double kMoneyWidth = 14;
constexpr double kAmountWidth = 18;

class Writer {
 public:
  // parts: the folder for the library's temporary files of the workbook's parts.
  Writer(const std::string& file, std::string parts, std::time_t made) : parts_(std::move(parts)) {
    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    options.tmpdir = parts_.data();
    book_ = x().workbook_new_opt(file.c_str(), &options);
    if (book_ == nullptr) return;
    properties_.created = made;
    properties_.title = const_cast<char*>("Расчет платы за загрязнение окружающей среды");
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
  ~Writer() {
    if (book_ != nullptr) x().workbook_close(book_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool ok() const { return book_ != nullptr && error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
  }

  lxw_worksheet* sheet(std::string_view name) {
    if (characters(name) > kMaxSheetName) error_ = "слишком длинное имя листа";
    lxw_worksheet* s = x().workbook_add_worksheet(book_, std::string(name).c_str());
    if (s == nullptr) error_ = "лист " + std::string(name) + " не создан";
    return s;
  }

  // A number with `decimals` decimals, bordered when it stands in a table; money with its
  // thousands grouped, which the reader shows in its locale's way ("1 234,56").
  lxw_format* number(std::uint8_t decimals, bool bordered, bool money) {
    lxw_format*& f = numbers_[{decimals, bordered, money}];
    if (f == nullptr) {
      f = x().workbook_add_format(book_);
      std::string pattern = money ? "#,##0" : "0";
      if (decimals > 0) pattern.append(1, '.').append(decimals, '0');
      x().format_set_num_format(f, pattern.c_str());
      if (bordered) x().format_set_border(f, LXW_BORDER_THIN);
    }
    return f;
  }

  lxw_error close() {
    lxw_workbook* book = book_;
    book_ = nullptr;
    return x().workbook_close(book);
  }

  lxw_format* bold_ = nullptr;
  lxw_format* header_ = nullptr;
  lxw_format* text_ = nullptr;
  lxw_format* centred_ = nullptr;
  lxw_format* right_ = nullptr;
  lxw_format* wrap_ = nullptr;

 private:
  std::string parts_;
  lxw_workbook* book_ = nullptr;
  lxw_doc_properties properties_{};
  std::map<std::tuple<std::uint8_t, bool, bool>, lxw_format*> numbers_;
  std::string error_;
};

void write(lxw_worksheet* s, lxw_row_t row, lxw_col_t col, const std::string& text,
           lxw_format* format) {
  x().worksheet_write_string(s, row, col, text.c_str(), format);
}

// A number as its page prints it, stored as the number the text denotes.
void write(Writer& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
           std::uint8_t decimals, bool bordered, bool money) {
  x().worksheet_write_number(s, row, col, payment::roundedTo(value, decimals),
                             w.number(decimals, bordered, money));
}

// Roubles: a report's money columns, its sums and the summary.
void writeMoney(Writer& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col, double value,
                bool bordered) {
  write(w, s, row, col, value, 2, bordered, true);
}

bool isMoney(payment::LedgerColumn column) {
  using C = payment::LedgerColumn;
  return column == C::Rate || column == C::LimitRate || column == C::Fee || column == C::Total;
}

// A coefficient as typed ("1,2", "1,60"): its value and its decimals; nothing for a text
// that is not plain digits with at most one decimal comma.
std::optional<std::pair<double, std::uint8_t>> typedCoefficient(const std::string& typed) {
  const std::size_t comma = typed.find(',');
  const std::string digits =
      comma == std::string::npos ? typed : typed.substr(0, comma) + typed.substr(comma + 1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || comma == 0 ||
      comma + 1 == typed.size()) {
    return std::nullopt;
  }
  std::string point = typed;
  if (comma != std::string::npos) point[comma] = '.';
  const auto decimals =
      static_cast<std::uint8_t>(comma == std::string::npos ? 0 : typed.size() - comma - 1);
  return std::pair{std::strtod(point.c_str(), nullptr), decimals};
}

// A coefficient stored as the number typed, with its decimals; otherwise its text.
void writeCoefficient(Writer& w, lxw_worksheet* s, lxw_row_t row, lxw_col_t col,
                      const std::string& typed) {
  if (const auto number = typedCoefficient(typed)) {
    write(w, s, row, col, number->first, number->second, false, false);
  } else {
    write(s, row, col, typed, nullptr);
  }
}

std::string titleOfSheets() {
  return "Расчет платы за загрязнение окружающей природной среды";
}

// What the reports charge nothing for: the medium, the name, then each amount and its
// unit (with its half-year).
void unratedList(Writer& w, lxw_worksheet* s, lxw_row_t row,
                 const std::vector<payment::UnratedSubstance>& unrated) {
  if (unrated.empty()) return;
  write(s, row++, 0, std::string(payment::kUnratedHeading), w.bold_);
  for (const payment::UnratedSubstance& substance : unrated) {
    write(s, row, 0, std::string(substance.medium), nullptr);
    write(s, row, 1, payment::corrected(std::string(substance.name)), nullptr);
    lxw_col_t col = 2;
    for (const payment::UnratedAmount& a : substance.amounts) {
      write(w, s, row, col++, a.value, 6, false, false);
      std::string unit(a.unit);
      if (!a.period.empty()) unit.append(", ").append(a.period);
      write(s, row, col++, unit, nullptr);
    }
    ++row;
  }
}

void summarySheet(Writer& w, const payment::FeeLedger& ledger,
                  const payment::OutputHeading& heading) {
  lxw_worksheet* s = w.sheet(kSummarySheet);
  if (s == nullptr) return;
  lxw_row_t row = 0;
  write(s, row++, 0, "Сведения о предприятии", w.bold_);
  for (const payment::HeadingLine& line : heading.lines()) {
    write(s, row, 0, line.label, nullptr);
    if (line.coefficient) {
      writeCoefficient(w, s, row++, 1, line.text);
    } else {
      write(s, row++, 1, line.text, nullptr);
    }
  }
  ++row;
  write(s, row++, 0, "Плата за загрязнение окружающей природной среды", w.bold_);
  const lxw_row_t tableHeader = row;
  write(s, row, 0, "Отчет", w.header_);
  for (std::size_t col = 0; col < payment::kSummaryColumnNames.size(); ++col) {
    write(s, row, static_cast<lxw_col_t>(col + 1), std::string(payment::kSummaryColumnNames[col]),
          w.header_);
  }
  ++row;
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
    write(s, row, 0, std::string(payment::kSummaryRowNames[r]), w.text_);
    for (std::size_t col = 0; col <= payment::kRowTotal; ++col) {
      writeMoney(w, s, row, static_cast<lxw_col_t>(col + 1), ledger.matrix[r][col], true);
    }
    ++row;
  }
  bool warned = false;
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const std::string& warning : report.warnings) {
      if (!warned) write(s, ++row, 0, "Ошибка в расчете!", w.bold_);
      warned = true;
      write(s, ++row, 0, warning, nullptr);
    }
  }
  unratedList(w, s, row + 2, ledger.unrated);
  x().worksheet_set_column(s, 0, 0, kNameWidth, nullptr);
  x().worksheet_set_column(s, 1, 4, kAmountWidth, nullptr);
  w.fail(setUpPrinting(s, {.repeatedFirst = tableHeader,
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
void notesAndSums(Writer& w, lxw_worksheet* s, const payment::ReportLedger& report, lxw_row_t& row,
                  lxw_col_t valueCol) {
  const auto labelCol = static_cast<lxw_col_t>(valueCol - 1);
  ++row;
  write(s, row++, 0, "Примечание:", w.bold_);
  for (const payment::LedgerNote& note : report.notes) {
    write(s, row, 0, payment::handedText(note.text), nullptr);
    writeCoefficient(w, s, row++, valueCol, note.typed);
  }
  if (report.resort) {
    write(s, row++, 0, payment::handedText(payment::texts::kResortNote), nullptr);
  }
  ++row;
  write(s, row, labelCol, payment::handedText(payment::texts::kGrandTotalLabel), w.right_);
  writeMoney(w, s, row++, valueCol, report.grandTotal, false);
  for (const payment::LedgerSum& sum : report.sums) {
    write(s, row, labelCol, payment::handedText(sum.label), w.right_);
    writeMoney(w, s, row++, valueCol, sum.value, false);
  }
}

void tableSheet(Writer& w, const payment::ReportLedger& report, const payment::LedgerTable& table,
                bool first, const std::string& enterprise) {
  lxw_worksheet* s = w.sheet(table.name);
  if (s == nullptr) return;
  std::string title = payment::handedText(report.title);
  for (const std::string& warning : report.warnings) {
    title += " (Ошибка в расчете! " + warning + ")";
  }
  write(s, 0, 0, title, w.bold_);
  // The header's cells as the page spans them, over the two rows below the title.
  constexpr lxw_row_t kHeaderTop = 1;
  for (const payment::PlacedHeader& h : payment::placedHeader(table)) {
    const std::string text = payment::handedText(h.cell->html);
    const auto top = static_cast<lxw_row_t>(kHeaderTop + h.row);
    const auto col = static_cast<lxw_col_t>(h.col);
    const auto last = static_cast<lxw_col_t>(h.col + h.cell->colSpan - 1);
    const auto bottom = static_cast<lxw_row_t>(top + h.cell->rowSpan - 1);
    if (last != col || bottom != top) {
      x().worksheet_merge_range(s, top, col, bottom, last, text.c_str(), w.header_);
    } else {
      write(s, top, col, text, w.header_);
    }
  }
  const auto dataTop = static_cast<lxw_row_t>(kHeaderTop + table.header.size());
  x().worksheet_set_row(s, kHeaderTop + 1, 45, nullptr);
  lxw_row_t row = dataTop;
  for (const payment::LedgerRow& r : table.rows) {
    for (std::size_t c = 0; c < r.cells.size(); ++c) {
      const payment::LedgerCell& cell = r.cells[c];
      const auto col = static_cast<lxw_col_t>(c);
      if (cell.isNumber()) {
        write(w, s, row, col, cell.value, cell.decimals, true, isMoney(cell.column));
      } else {
        write(s, row, col, payment::corrected(cell.text),
              cell.column == payment::LedgerColumn::Label ? w.centred_ : w.text_);
      }
    }
    ++row;
  }
  x().worksheet_freeze_panes(s, dataTop, 0);
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    x().worksheet_set_column(s, col, col, widthOf(table.columns[c]), nullptr);
  }
  const auto valueCol = static_cast<lxw_col_t>(table.columns.size() - 1);
  if (first) notesAndSums(w, s, report, row, valueCol);
  w.fail(setUpPrinting(s, {.landscape = payment::printedAcross(report),
                           .repeatedFirst = kHeaderTop,
                           .repeatedLast = dataTop - 1,
                           .lastRow = row - 1,
                           .lastCol = valueCol,
                           .header = headerText(enterprise, payment::handedText(report.title))}));
}

}  // namespace

std::string writeWorkbook(const std::string& file, const payment::FeeLedger& ledger,
                          const payment::OutputHeading& heading, core::FileSteps steps) {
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
    Writer w(out.temporary().string(), parts.string(), heading.made);
    if (!w.ok()) return core::writeFailed(file, closeReason(LXW_ERROR_MEMORY_MALLOC_FAILED));
    summarySheet(w, ledger, heading);
    for (const payment::ReportLedger& report : ledger.reports) {
      bool first = true;
      for (const payment::LedgerTable& table : report.tables) {
        tableSheet(w, report, table, first, heading.details.name);
        first = false;
      }
    }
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
