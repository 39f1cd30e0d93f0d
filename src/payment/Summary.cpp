// "Расчет платы": the report folder asked for, the five reports written in order, their
// sums gathered and the summary page written from the template rasch.dat.
#include <array>
#include <cstdio>
#include <optional>

#include "core/Encoding.h"
#include "payment/Format.h"
#include "payment/SummaryLines.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The template's lines as bytes, without their line ends (CR LF, LF or CR), as views of
// the template's text.
std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

struct Cell {
  std::size_t row;
  std::size_t col;
};

// The cell whose value replaces template line n, if any.
std::optional<Cell> cellAt(int n) {
  for (std::size_t row = 0; row < kSummaryLines.size(); ++row) {
    for (std::size_t col = 0; col < kSummaryLines[row].size(); ++col) {
      if (kSummaryLines[row][col] == n) return Cell{row, col};
    }
  }
  return std::nullopt;
}

// Whether line n of the template can hold a value: cheaper than cellAt for the many
// lines that cannot.
bool mayHoldValue(int n) {
  return n >= kSummaryLines.front().front() && n <= kSummaryLines.back().back();
}

// The whole file as bytes; false if it cannot be opened, core::IoError if reading fails.
bool readFile(const std::string& path, std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::array<char, 65536> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    bytes.append(buffer.data(), n);
  }
  const bool failed = std::ferror(file) != 0;
  if (std::fclose(file) != 0 || failed) throw core::IoError(path);
  return true;
}

}  // namespace

void TForm4::BitBtn1Click() {
  // However the dialog is closed, the run goes on with the report folder as it stands.
  app_.showModal(save_.form);
  matrix_ = SummaryMatrix{};
  ItogVozduh();
  ItogVoda();
  ItogSbros();
  ItogOthod();
  ItogAvto();
  const std::size_t all = at(SummaryRow::All);
  for (std::size_t row = 0; row < all; ++row) {
    auto& m = matrix_[row];
    m[kRowTotal] = (core::Ext(m[0]) + m[1] + m[2]).toDouble();
  }
  for (std::size_t col = 0; col <= kRowTotal; ++col) {
    core::Ext sum = 0;
    for (std::size_t row = 0; row < all; ++row) sum += matrix_[row][col];
    matrix_[all][col] = sum.toDouble();
  }
  writeSummary();
  app_.hide(form);
}

void TForm4::writeSummary() {
  const std::string templateFile = save_.ProgramFolder() + std::string(texts::kTemplateFile);
  std::string bytes;
  if (!readFile(templateFile, bytes)) {
    // No page is written: a summary without its values would look like a result.
    app_.showMessage(std::string(texts::kNoTemplate));
    return;
  }
  const std::vector<std::string_view> lines = splitLines(bytes);

  const std::unique_ptr<PageSink> sink = createPage(std::string(texts::kSummaryPage));
  if (sink == nullptr) return;
  int n = 0;
  for (const std::string_view line : lines) {
    ++n;
    const auto cell = mayHoldValue(n) ? cellAt(n) : std::nullopt;
    if (cell) {
      double value = matrix_[cell->row][cell->col];
      sink->write(core::encodeLines({FormatAmount(value, 2)}));
    } else {
      sink->write(line);  // the template's own bytes, never decoded
      sink->write("\r\n");
    }
  }
  sink->commit();
}

}  // namespace payment
