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

// The template's lines as bytes, without their line ends (CR LF, LF or CR).
std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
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
  ledger_.start();
  pagesFolder_ = save_.ReportFolder();
  // However the run ends, the user learns which pages it wrote.
  struct Told {
    TForm4& window;
    ~Told() { window.app_.reportPages(window.pages()); }
  } told{*this};
  matrix_ = SummaryMatrix{};
  try {
    ItogVozduh();
    ItogVoda();
    ItogSbros();
    ItogOthod();
    ItogAvto();
  } catch (core::ConversionError& error) {
    error.setPlace(placeOf(error.text()));
    throw;
  }
  for (std::size_t row = 0; row < 5; ++row) {
    auto& m = matrix_[row];
    m[3] = (core::Ext(m[0]) + m[1] + m[2]).toDouble();
  }
  for (std::size_t col = 0; col < 4; ++col) {
    core::Ext sum = 0;
    for (std::size_t row = 0; row < 5; ++row) sum += matrix_[row][col];
    matrix_[5][col] = sum.toDouble();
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
  const std::vector<std::string> lines = splitLines(bytes);

  const std::unique_ptr<PageSink> sink = createPage(std::string(texts::kSummaryPage));
  if (sink == nullptr) return;
  int n = 0;
  for (const std::string& line : lines) {
    ++n;
    if (const auto cell = cellAt(n)) {
      double value = matrix_[cell->row][cell->col];
      sink->write(core::encodeLines({FormatAmount(value, 2)}));
    } else {
      sink->write(line + "\r\n");  // the template's own bytes, never decoded
    }
  }
  sink->commit();
}

}  // namespace payment
