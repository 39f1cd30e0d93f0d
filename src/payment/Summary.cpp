// "Расчет платы": the report folder asked for, the five reports written in order, their
// sums gathered and the summary page written from the template rasch.dat.
#include <algorithm>
#include <array>

#include "core/WholeFile.h"
#include "payment/Format.h"
#include "payment/SummaryLines.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// Gives `take` each line of the template's bytes in turn and its line end (CR LF, LF, CR,
// or none after the last line), as views of the template's text.
template <class Take>
void forEachLine(std::string_view bytes, Take take) {
  std::size_t start = 0;
  for (std::size_t end = 0; end < bytes.size(); ++end) {
    const char c = bytes[end];
    if (c != '\r' && c != '\n') continue;
    const std::size_t ending =
        c == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
    take(bytes.substr(start, end - start), bytes.substr(end, ending));
    end += ending - 1;
    start = end + 1;
  }
  if (start < bytes.size()) take(bytes.substr(start), bytes.substr(bytes.size()));
}

// A cell of the matrix and the template line that it replaces.
struct Cell {
  int line;
  std::size_t row;
  std::size_t col;
};

// The cells in the order of their lines, for one walk through the template.
constexpr auto kCells = [] {
  std::array<Cell, kSummaryRows*(kRowTotal + 1)> cells{};
  std::size_t k = 0;
  for (std::size_t row = 0; row < kSummaryRows; ++row) {
    for (std::size_t col = 0; col <= kRowTotal; ++col) {
      cells[k++] = {kSummaryLines[row][col], row, col};
    }
  }
  return cells;
}();
// Room for a cell's amount on the page, in bytes.
constexpr std::size_t kAmountRoom = 24;

static_assert(std::is_sorted(kCells.begin(), kCells.end(),
                             [](const Cell& a, const Cell& b) { return a.line < b.line; }));

}  // namespace

void TForm4::BitBtn1Click() {
  // A dialog that ends without "OK" ("Отмена", Escape, its close box) cancels the run:
  // no page, and the matrix and the last run's pages stay as they were.
  if (app_.showModal(save_.form) != ui::ModalResult::Ok) return;
  ledger_.start();
  pagesFolder_ = save_.ReportFolder();
  // However the run ends, the report folder is let go and the user learns which pages
  // it wrote.
  struct Told {
    TForm4& window;
    ~Told() {
      window.store_->finish();
      window.app_.reportPages(window.pages());
    }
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
  completeSummary(matrix_);
  writeSummary();
  app_.hide(form);
}

FeeLedger TForm4::feeLedger() const {
  FeeLedger ledger;
  try {
    for (ReportLedger (TForm4::*compute)(bool) const :
         {&TForm4::airLedger, &TForm4::waterLedger, &TForm4::runoffLedger, &TForm4::wasteLedger,
          &TForm4::mobileLedger}) {
      ledger.reports.push_back((this->*compute)(true));
    }
  } catch (core::ConversionError& error) {
    error.setPlace(placeOf(error.text()));
    throw;
  }
  ledger.matrix = summaryOf(ledger.reports);
  ledger.unrated = unrated();
  return ledger;
}

void TForm4::writeSummary() {
  const std::string templateFile = save_.ProgramFolder() + std::string(texts::kTemplateFile);
  std::string bytes;
  const core::FileRead read = core::readWholeFile(templateFile, bytes);
  if (read == core::FileRead::CannotOpen) {
    // No page is written: a summary without its values would look like a result.
    app_.showMessage(std::string(texts::kNoTemplate));
    return;
  }
  if (read == core::FileRead::ReadError) throw core::IoError(templateFile);

  const std::unique_ptr<PageSink> sink = createPage(std::string(texts::kSummaryPage));
  if (sink == nullptr) return;
  // The page is composed whole and written at once: its thousand lines are short. Its
  // room: the template, a byte more for each line end at most (a lone LF or CR becomes
  // CR LF), and the amounts.
  std::string page;
  page.reserve(2 * bytes.size() + kCells.size() * kAmountRoom);
  // The template's own bytes, never decoded. A line that ends in CR LF stands on the page
  // as in the template, so the lines between two changes are copied at once.
  const char* run = bytes.data();  // where the bytes not yet on the page begin
  int n = 0;
  const auto* cell = kCells.begin();
  forEachLine(bytes, [&](std::string_view line, std::string_view end) {
    ++n;
    const bool replaced = cell != kCells.end() && cell->line == n;
    if (!replaced && end == "\r\n") return;
    const char* upTo = replaced ? line.data() : line.data() + line.size();
    page.append(run, static_cast<std::size_t>(upTo - run));
    if (replaced) {
      double value = matrix_[cell->row][cell->col];
      // A sign, digits and a comma: the same bytes in Windows-1251.
      page += FormatAmount(value, 2);
      ++cell;
    }
    page += "\r\n";
    run = end.data() + end.size();
  });
  page.append(run, static_cast<std::size_t>(bytes.data() + bytes.size() - run));
  sink->write(page);
  sink->commit();
}

}  // namespace payment
