// The printed fee as a PDF, read back by poppler's own tools: every number of the ledger
// in its row under its table's header, the details and the page numbers; each header
// cell over the rows and columns it spans; what a reader needs together kept on one page
// where a table crosses pages; the device's paper and a range of pages; and the batch run
// of `ecofee --pdf`.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <algorithm>
#include <span>
#include <sstream>

#include "document/DocumentFixture.h"
#include "gui/PdfRun.h"
#include "payment/Format.h"
#include "payment/HandedText.h"
#include "payment/ReportFixture.h"
#include "payment/Texts.h"
#include "print/FeePrint.h"
#include "support/MobilePage.h"
#include "support/PdfText.h"
#include "support/ScopedEnv.h"

namespace gui_test {
namespace {

using test_support::pageSizesOf;
using test_support::pagesOf;
using test_support::Reading;

bool holds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

std::string grandTotal() {
  return payment::handedText(payment::texts::kGrandTotalLabel);
}

class PrintTest : public testing::Test {
 protected:
  std::filesystem::path pdf() const { return p.h.folder() / "fee.pdf"; }
  payment::OutputHeading heading() const {
    return {.details = {.name = "ООО Ромашка",
                        .inn = "7701234567",
                        .year = "2026",
                        .period = "I квартал",
                        .author = "Иванова"},
            .made = payment::outputClock(),
            .rateFile = "cena.dat",
            .inflation = "1,2"};
  }
  // The pages, each numbered out of all of them; every page of the paper named.
  std::vector<std::string> numbered(const std::string& paper) {
    const std::vector<std::string> sizes = pageSizesOf(pdf());
    const std::vector<std::string> pages = pagesOf(pdf());
    EXPECT_EQ(sizes.size(), pages.size());
    for (const std::string& size : sizes) EXPECT_TRUE(holds(size, "(" + paper + ")")) << size;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string number =
          "Страница " + std::to_string(i + 1) + " из " + std::to_string(pages.size());
      EXPECT_TRUE(holds(pages[i], number)) << number;
    }
    return pages;
  }
  std::vector<std::string> written(const payment::FeeLedger& ledger) {
    EXPECT_EQ(print::writePdf(pdf().string(), ledger, heading()), "");
    return numbered("A4");
  }
  // The pages painted onto a PDF writer of that paper; only those of the range.
  void paintOn(const payment::FeeLedger& ledger, const QPageSize& paper, const QPageRanges& range,
               std::size_t* all = nullptr) {
    QPdfWriter writer(QString::fromStdString(pdf().string()));
    writer.setPageSize(paper);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    const std::vector<print::Page> pages = print::layOut(ledger, heading(), writer);
    if (all != nullptr) *all = pages.size();
    EXPECT_TRUE(print::paint(pages, writer, range));
  }

  // Declared before the harness, so the clock is already fixed when p is built. The calculation
  // date expected in the first test, 01.01.2026 00:00, depends on this value.
  test_support::ScopedEnv epoch_{"SOURCE_DATE_EPOCH", "1767225600"};  // 2026-01-01 00:00 UTC
  payment_test::PaymentHarness p{payment_test::kFixtureRates};
};

std::string firstWord(const std::string& text) {
  return text.substr(0, text.find_first_of(" \n"));
}

bool charged(const payment::ReportLedger& report) {
  return std::any_of(report.tables.begin(), report.tables.end(),
                     [](const payment::LedgerTable& t) { return !t.rows.empty(); });
}

// Every number of the ledger in its place, read from the page after the heading on:
// each row of a table on one line under its header, in the ledger's order, a report's
// sums after its rows, the summary's rows last.
void expectInPlace(const payment::FeeLedger& ledger, const std::vector<std::string>& pages) {
  Reading reading(pages);
  const auto rouble = [](double value) { return payment::numberText(value, 2) + " руб."; };
  for (const payment::ReportLedger& report : ledger.reports) {
    if (!charged(report)) continue;
    for (const payment::LedgerTable& table : report.tables) {
      if (table.rows.empty()) continue;
      const std::string header = firstWord(payment::handedText(table.header().front().html));
      ASSERT_TRUE(reading.header(header)) << table.name() << "\n" << reading.page();
      for (const payment::LedgerRow& row : table.rows) {
        std::vector<std::string> texts;
        std::vector<std::string> numbers;
        for (const payment::LedgerCell& cell : row.cells) {
          if (cell.isNumber()) {
            numbers.push_back(payment::numberText(cell.value, cell.decimals));
          } else {
            texts.push_back(payment::corrected(cell.text));
          }
        }
        ASSERT_TRUE(reading.row(texts, numbers, header))
            << table.name() << ": " << texts.front() << " " << numbers.front() << ", page "
            << reading.pageNumber() << "\n"
            << reading.page();
      }
    }
    ASSERT_TRUE(reading.line(grandTotal() + " " + rouble(report.grandTotal))) << reading.page();
    for (const payment::LedgerSum& sum : report.sums) {
      ASSERT_TRUE(reading.line(payment::handedText(sum.label) + " " + rouble(sum.value)))
          << payment::handedText(sum.label) << "\n"
          << reading.page();
    }
  }
  ASSERT_TRUE(reading.header("Отчет")) << reading.page();
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
    std::vector<std::string> numbers;
    for (const double cell : ledger.matrix[r]) numbers.push_back(payment::numberText(cell, 2));
    EXPECT_TRUE(reading.row({std::string(payment::kSummaryRowNames[r])}, numbers, "Отчет"))
        << payment::kSummaryRowNames[r] << "\n"
        << reading.page();
  }
}

// Every number of the ledger in its place: each row of a table on one line under its
// header, in the ledger's order, the sums after them, the summary's rows last; and the
// enterprise's details on the heading page.
TEST_F(PrintTest, HoldsEveryNumberInItsRowAndTheDetails) {
  payment_test::openFixture(p);
  p.run(std::string(payment_test::kFixtureLimits));
  const payment::FeeLedger ledger = p.form4().feeLedger();
  const std::vector<std::string> pages = written(ledger);
  ASSERT_GT(pages.size(), 1U);
  for (const char* shown :
       {"Предприятие: ООО Ромашка", "ИНН: 7701234567", "Отчетный период: I квартал 2026 г.",
        "Расчет выполнил: Иванова", "Дата расчета: 01.01.2026 00:00"}) {
    EXPECT_TRUE(holds(pages.front(), shown)) << shown;
  }
  std::string all;
  for (const std::string& page : pages) all += page;
  for (const char* shown :
       {"Ошибка в расчете! Вода: ВСС меньше ПДС", "в пределах установленных лимитов размещения",
        "за сверхлимитные сбросы", "при выбросе загрязняющих веществ"}) {
    EXPECT_TRUE(holds(all, shown)) << shown;
  }
  // The pages' typos are the pages' own.
  for (const char* typo : {"предпиятию", "установленых", "выбросе за загрязняющих", "с бросы"}) {
    EXPECT_FALSE(holds(all, typo)) << typo;
  }
  expectInPlace(ledger, pages);
}

// A table over several pages, each row with numbers of its own: every row once, in the
// ledger's order, under the header atop each page the table goes on to.
TEST_F(PrintTest, HoldsEveryRowInItsPlaceAcrossPages) {
  payment_test::openFixture(p);
  payment::FeeLedger ledger = p.form4().feeLedger();
  payment::LedgerTable& air = ledger.reports.front().tables.front();
  const payment::LedgerRow model = air.rows.front();
  air.rows.clear();
  for (int i = 0; i < 70; ++i) {  // about 28 rows a landscape page
    payment::LedgerRow row = model;
    for (payment::LedgerCell& cell : row.cells) {
      if (cell.isNumber()) cell.value = cell.value * (i + 1) + i;
    }
    air.rows.push_back(std::move(row));
  }
  const std::vector<std::string> pages = written(ledger);
  ASSERT_GT(pages.size(), 5U);  // the heading, three of air, the others, the summary
  expectInPlace(ledger, pages);
}

// Each table's header drawn as declared, over the rows and columns it spans: a cell of
// the upper row from the header's top, one of the lower row from the upper row's foot, a
// cell spanning down to the header's foot, where the first row begins; each from the left
// of its first column's cells to the right of its last's.
TEST_F(PrintTest, DrawsEachHeaderCellOverTheRowsAndColumnsItSpans) {
  payment_test::openFixture(p);
  const payment::FeeLedger ledger = p.form4().feeLedger();
  QPdfWriter writer(QString::fromStdString(pdf().string()));
  writer.setPageSize(QPageSize(QPageSize::A4));
  const std::vector<print::Page> pages = print::layOut(ledger, heading(), writer);
  const auto text = [](std::string_view html) {
    return QString::fromStdString(payment::handedText(html));
  };
  // Where the last table looked at began: tables alike in their first header cell
  // follow one another.
  std::size_t page = 0;
  std::size_t after = 0;
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const payment::LedgerTable& table : report.tables) {
      if (table.rows.empty()) continue;
      SCOPED_TRACE(std::string(table.name()));
      const std::span<const payment::HeaderCell> header = table.header();
      // The header's pieces where the table begins, then those of its first row.
      const std::vector<print::Piece>* pieces = nullptr;
      std::size_t at = 0;
      for (; page < pages.size(); ++page, after = 0) {
        const std::vector<print::Piece>& on = pages[page].pieces;
        const auto first = std::find_if(on.begin() + static_cast<std::ptrdiff_t>(after), on.end(),
                                        [&](const print::Piece& piece) {
                                          return piece.framed && piece.bold &&
                                                 piece.text == text(header.front().html);
                                        });
        if (first == on.end()) continue;
        pieces = &on;
        at = static_cast<std::size_t>(first - on.begin());
        after = at + 1;
        break;
      }
      ASSERT_NE(pieces, nullptr);
      ASSERT_GE(pieces->size(), at + header.size() + table.columns().size());
      const auto cellBox = [&](std::size_t k) { return (*pieces)[at + k].box; };
      const auto rowBox = [&](std::size_t c) { return (*pieces)[at + header.size() + c].box; };
      double top = cellBox(0).top();
      for (std::size_t k = 0; k < header.size(); ++k) top = std::min(top, cellBox(k).top());
      double lower = -1;  // the upper row's foot
      for (std::size_t k = 0; k < header.size(); ++k) {
        if (header[k].row == 0 && header[k].rows == 1) lower = cellBox(k).bottom();
      }
      const double foot = rowBox(0).top();
      EXPECT_GT(lower, top);
      EXPECT_LT(lower, foot);
      for (std::size_t k = 0; k < header.size(); ++k) {
        const payment::HeaderCell& cell = header[k];
        const QRectF box = cellBox(k);
        // Device pixels, the same edge added up along different cells.
        constexpr double kSameEdge = 0.01;
        EXPECT_NEAR(box.top(), cell.row == 0 ? top : lower, kSameEdge) << cell.html;
        EXPECT_NEAR(box.bottom(), cell.row == 0 && cell.rows == 1 ? lower : foot, kSameEdge)
            << cell.html;
        EXPECT_NEAR(box.left(), rowBox(static_cast<std::size_t>(cell.first)).left(), kSameEdge)
            << cell.html;
        EXPECT_NEAR(box.right(), rowBox(static_cast<std::size_t>(cell.last)).right(), kSameEdge)
            << cell.html;
        EXPECT_EQ((*pieces)[at + k].text, text(cell.html));
      }
    }
  }
}

// Searched and copied as typed: "fi" is two letters, not the ligature U+FB01.
TEST_F(PrintTest, HoldsTheLettersTypedWithoutLigatures) {
  payment_test::openFixture(p);
  payment::OutputHeading h = heading();
  h.details.name = "Profit office fi";
  ASSERT_EQ(print::writePdf(pdf().string(), p.form4().feeLedger(), h), "");
  const std::vector<std::string> pages = pagesOf(pdf());
  ASSERT_FALSE(pages.empty());
  EXPECT_TRUE(holds(pages.front(), "Предприятие: Profit office fi")) << pages.front();
  EXPECT_FALSE(holds(pages.front(), "\xEF\xAC\x81"));  // U+FB01 in UTF-8
}

// A table crossing pages, with as many rows as its case says: each page of it starts
// with its header, its first two rows stay with the header and its last two with the
// report's notes and sums, which stay whole; no page holds only notes or sums.
struct Crossing {
  const char* name;
  std::size_t report;  // of the ledger
  std::size_t rows;    // of its last table
};

class CrossingTable : public PrintTest, public testing::WithParamInterface<Crossing> {};

TEST_P(CrossingTable, KeepsTogetherWhatIsReadTogether) {
  payment_test::openFixture(p);
  payment::FeeLedger ledger = p.form4().feeLedger();
  payment::ReportLedger& report = ledger.reports[GetParam().report];
  payment::LedgerTable& table = report.tables.back();
  ASSERT_FALSE(table.rows.empty());
  const payment::LedgerRow model = table.rows.front();
  table.rows.assign(GetParam().rows, model);
  const std::string name = payment::corrected(
      model.cells[table.columns().front().kind == payment::LedgerColumn::Name ? 0 : 1].text);
  const std::string headerWord = payment::handedText(table.header().front().html).substr(0, 10);
  // The first words of every table's header: one of them begins each page of a report.
  std::vector<std::string> headers;
  for (const payment::ReportLedger& r : ledger.reports) {
    for (const payment::LedgerTable& t : r.tables) {
      const std::string text = payment::handedText(t.header().front().html);
      headers.push_back(text.substr(0, text.find(' ')));
    }
  }
  const std::string title = payment::handedText(report.title).substr(0, 40);
  const std::vector<std::string> pages = written(ledger);
  std::size_t rowsSeen = 0;
  int notesPage = -1;
  int sumsPage = -1;
  int lastRowsPage = -1;
  for (std::size_t i = 1; i < pages.size(); ++i) {
    const std::string& page = pages[i];
    // Every page past the heading holds a table's header: the summary's, or a report's.
    EXPECT_TRUE(holds(page, "Сводная таблица") ||
                std::any_of(headers.begin(), headers.end(),
                            [&page](const std::string& h) { return holds(page, h); }))
        << i << "\n"
        << page;
    if (!holds(page, title) && !holds(page, name)) continue;
    std::size_t at = page.find(name);
    std::size_t here = 0;
    for (; at != std::string::npos; at = page.find(name, at + name.size())) ++here;
    if (here > 0) {
      EXPECT_LT(page.find(headerWord), page.find(name)) << "the header first on page " << i;
      lastRowsPage = static_cast<int>(i);
      if (rowsSeen == 0 && GetParam().rows >= 2) {
        EXPECT_GE(here, 2U) << "first rows, page " << i;
      }
    }
    rowsSeen += here;
    if (holds(page, "Примечание:")) notesPage = static_cast<int>(i);
    if (holds(page, grandTotal())) {
      sumsPage = static_cast<int>(i);
      for (const payment::LedgerSum& sum : report.sums) {
        EXPECT_TRUE(holds(page, payment::handedText(sum.label))) << "the sums together";
      }
      EXPECT_TRUE(holds(page, "в том числе:"));
    }
    if (notesPage == static_cast<int>(i)) {
      for (const payment::LedgerNote& note : report.notes) {
        EXPECT_TRUE(holds(page, payment::handedText(note.text).substr(0, 30))) << "notes together";
      }
    }
  }
  EXPECT_GE(rowsSeen, GetParam().rows);  // the name may also stand in another report
  EXPECT_EQ(notesPage, lastRowsPage);
  EXPECT_EQ(sumsPage, lastRowsPage);
  if (GetParam().rows >= 2) {
    const std::string& last = pages[static_cast<std::size_t>(lastRowsPage)];
    std::size_t onLast = 0;
    for (std::size_t at = last.find(name); at != std::string::npos;
         at = last.find(name, at + name.size())) {
      ++onLast;
    }
    EXPECT_GE(onLast, 2U) << "the last two rows with the sums";
  }
}

// The counts put the page's end before, among and after the last rows and the sums
// (about 28 rows of the air table fill a landscape A4 page with its header).
INSTANTIATE_TEST_SUITE_P(
    Rows, CrossingTable,
    testing::Values(Crossing{"Air3", 0, 3}, Crossing{"Air20", 0, 20}, Crossing{"Air22", 0, 22},
                    Crossing{"Air24", 0, 24}, Crossing{"Air26", 0, 26}, Crossing{"Air28", 0, 28},
                    Crossing{"Air30", 0, 30}, Crossing{"Air55", 0, 55}, Crossing{"Air58", 0, 58},
                    Crossing{"Air120", 0, 120}, Crossing{"WasteHalfYear24", 3, 24},
                    Crossing{"WasteHalfYear30", 3, 30}),
    [](const testing::TestParamInfo<Crossing>& info) { return std::string(info.param.name); });

// The waste report's second table after more and more rows of its first: wherever the
// page's end falls, the second table's header never stands at a page's foot without
// rows of its own after it.
TEST_F(PrintTest, LeavesNoHeaderAloneAtAPagesFoot) {
  payment_test::openFixture(p);
  for (std::size_t before = 1; before <= 40; ++before) {
    payment::FeeLedger ledger = p.form4().feeLedger();
    payment::ReportLedger& waste = ledger.reports[3];
    ASSERT_EQ(waste.tables.size(), 2U);
    ASSERT_FALSE(waste.tables[0].rows.empty());
    ASSERT_FALSE(waste.tables[1].rows.empty());
    waste.tables[0].rows.assign(before, waste.tables[0].rows.front());
    const std::string name = payment::corrected(waste.tables[1].rows.front().cells[1].text);
    const std::vector<std::string> pages = written(ledger);
    for (std::size_t i = 1; i < pages.size(); ++i) {
      const std::size_t header = pages[i].rfind("полугодие");
      if (header == std::string::npos) continue;
      EXPECT_NE(pages[i].find(name, header), std::string::npos)
          << before << " rows before, page " << i << "\n"
          << pages[i];
    }
  }
}

// No rated substance: no report has a page, each is a short section on the heading page.
TEST_F(PrintTest, GivesAReportWithoutRowsNoPage) {
  p.setRates({});
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  const payment::FeeLedger ledger = p.form4().feeLedger();
  const std::vector<std::string> pages = written(ledger);
  ASSERT_EQ(pages.size(), 2U);  // the heading with the five sections, the summary
  std::size_t sections = 0;
  for (std::size_t at = pages[0].find("Плата не начислена"); at != std::string::npos;
       at = pages[0].find("Плата не начислена", at + 1)) {
    ++sections;
  }
  EXPECT_EQ(sections, 5U);
  for (const payment::ReportLedger& report : ledger.reports) {
    EXPECT_TRUE(holds(pages[0], payment::handedText(report.title).substr(0, 30)));
  }
  EXPECT_FALSE(holds(pages[0], grandTotal()));
  EXPECT_TRUE(holds(pages[1], "Сводная таблица"));
}

// One report without rows among others: on the last page of the report before it.
TEST_F(PrintTest, PutsAReportWithoutRowsOnThePageBefore) {
  payment_test::openFixture(p);
  payment::FeeLedger ledger = p.form4().feeLedger();
  const std::size_t before = ledger.reports.size();
  payment::ReportLedger& water = ledger.reports[1];
  for (payment::LedgerTable& t : water.tables) t.rows.clear();
  const std::string waterTitle = payment::handedText(water.title);
  const std::string airTitle = payment::handedText(ledger.reports[0].title).substr(0, 40);
  const std::vector<std::string> pages = written(ledger);
  EXPECT_EQ(pages.size(), before + 1);  // the heading, four reports, the summary
  ASSERT_GT(pages.size(), 1U);
  EXPECT_TRUE(holds(pages[1], airTitle));
  EXPECT_TRUE(holds(pages[1], waterTitle)) << pages[1];
  EXPECT_TRUE(holds(pages[1], "Плата не начислена"));
}

// Letter and A3 lay out for their own paper: every page of that paper, the tables' end
// within it.
TEST_F(PrintTest, LaysOutForTheDevicesPaper) {
  payment_test::openFixture(p);
  const payment::FeeLedger ledger = p.form4().feeLedger();
  for (const auto& [paper, name] :
       {std::pair{QPageSize::Letter, "letter"}, {QPageSize::A3, "A3"}}) {
    paintOn(ledger, QPageSize(paper), {});
    const std::vector<std::string> pages = numbered(name);
    std::string all;
    for (const std::string& page : pages) all += page;
    const std::string total = payment::numberText(ledger.matrix.back().back(), 2);
    EXPECT_TRUE(holds(all, total)) << name;
  }
}

// On paper too low for the last rows, the notes and the sums together (297 by 120 mm,
// across): the notes stay with the last rows, the sums begin the next page, whole.
TEST_F(PrintTest, BreaksAnEndTallerThanAPageAtItsSums) {
  payment_test::openFixture(p);
  const payment::FeeLedger ledger = p.form4().feeLedger();
  paintOn(ledger, QPageSize(QSizeF(120, 297), QPageSize::Millimeter), {});
  const std::vector<std::string> pages = pagesOf(pdf());
  const payment::ReportLedger& air = ledger.reports.front();
  const std::string lastRow = air.tables.back().rows.back().cells.front().text;
  std::size_t notes = 0;
  std::size_t sums = 0;
  for (std::size_t i = 0; i < pages.size() && sums == 0; ++i) {
    if (notes == 0 && holds(pages[i], "Примечание:")) notes = i;
    if (holds(pages[i], grandTotal())) sums = i;
  }
  ASSERT_GT(notes, 0U);
  EXPECT_TRUE(holds(pages[notes], lastRow)) << pages[notes];
  ASSERT_EQ(sums, notes + 1) << pages[notes];
  for (const payment::LedgerSum& sum : air.sums) {
    EXPECT_TRUE(holds(pages[sums], payment::handedText(sum.label))) << pages[sums];
  }
}

// Pages 2 to 3 of all M: two pages, numbered as in the whole document.
TEST_F(PrintTest, PaintsOnlyTheRangeNumberedOutOfAll) {
  payment_test::openFixture(p);
  QPageRanges range;
  range.addRange(2, 3);
  std::size_t all = 0;
  paintOn(p.form4().feeLedger(), QPageSize(QPageSize::A4), range, &all);
  ASSERT_GT(all, 3U);
  const std::vector<std::string> pages = pagesOf(pdf());
  ASSERT_EQ(pages.size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string number = "Страница " + std::to_string(i + 2) + " из " + std::to_string(all);
    EXPECT_TRUE(holds(pages[i], number)) << pages[i];
  }
  QPdfWriter writer(QString::fromStdString((p.h.folder() / "none.pdf").string()));
  QPageRanges beyond;
  beyond.addPage(100);
  EXPECT_FALSE(
      print::paint(print::layOut(p.form4().feeLedger(), heading(), writer), writer, beyond));
}

// As Qt's preview takes them: every page on the first one's paper, the reports across it
// turned onto it.
TEST_F(PrintTest, PaintsEveryPageOnOnePaperForThePreview) {
  payment_test::openFixture(p);
  const payment::FeeLedger ledger = p.form4().feeLedger();
  std::size_t across = 0;
  {
    QPdfWriter writer(QString::fromStdString(pdf().string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    const std::vector<print::Page> pages = print::layOut(ledger, heading(), writer);
    for (const print::Page& page : pages) across += page.orientation == QPageLayout::Landscape;
    ASSERT_TRUE(print::paint(pages, writer, {}, print::Sheets::OneOrientation));
  }
  ASSERT_GT(across, 0U);
  for (const std::string& size : pageSizesOf(pdf())) {
    EXPECT_EQ(size.rfind("595", 0), 0U) << size;  // portrait A4, 595 x 842 points
  }
}

// What no rate charges, on the heading page under its heading, with its amounts; none,
// no heading.
TEST_F(PrintTest, ListsWhatNoRateChargesOnTheHeadingPage) {
  payment_test::openFixture(p);
  p.open(payment_test::fixtureWithUnratedWaste);
  const payment::FeeLedger ledger = p.form4().feeLedger();
  ASSERT_GE(ledger.unrated.size(), 3U);
  const std::vector<std::string> pages = written(ledger);
  ASSERT_FALSE(pages.empty());
  const std::string heading(payment::kUnratedHeading);
  EXPECT_NE(pages[0].find(heading), std::string::npos) << pages[0];
  for (const payment::UnratedSubstance& s : ledger.unrated) {
    const std::string line = payment::corrected(std::string(s.medium) + ": " + s.amountText());
    EXPECT_GT(pages[0].find(line), pages[0].find(heading)) << line << " in " << pages[0];
  }
  EXPECT_NE(
      pages[0].find("Отходы: Строительные отходы — I пол. 2,000000 куб.м, II пол. 1,000000 т"),
      std::string::npos)
      << pages[0];
  for (std::size_t i = 1; i < pages.size(); ++i)
    EXPECT_EQ(pages[i].find(heading), std::string::npos);

  // The fixture's rates rate its fuels, and the amount alone.
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  ASSERT_TRUE(p.form4().feeLedger().unrated.empty());
  EXPECT_EQ(written(p.form4().feeLedger())[0].find(heading), std::string::npos);
}

// The mixed fleet's diesel in two rows of the printout, "ЕСТЬ" before "НЕТ".
TEST(PrintMixedFleet, ShowsEachControlStateInARowOfItsOwn) {
  testing_support::Harness h;
  testing_support::runScenario(h, "mixed_fleet");
  const std::filesystem::path pdf = h.folder() / "fleet.pdf";
  ASSERT_EQ(print::writePdf(pdf.string(), h.program().form4.feeLedger(), {}), "");
  std::string all;
  for (const std::string& page : pagesOf(pdf)) all += page;
  std::vector<std::string> diesel;
  std::istringstream lines(all);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("Дизельное топливо") != std::string::npos) diesel.push_back(line);
  }
  ASSERT_EQ(diesel.size(), 2U) << all;
  for (const char* cell : {"ЕСТЬ", "21,000000", "100,80"}) {
    EXPECT_NE(diesel[0].find(cell), std::string::npos) << diesel[0];
  }
  for (const char* cell : {"НЕТ", "14,200000", "340,80"}) {
    EXPECT_NE(diesel[1].find(cell), std::string::npos) << diesel[1];
  }
}

TEST(PdfRun, WritesTheDocumentsPdfOrFails) {
  document_test::DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    document_test::Runner made(folder);
    made.run(document_test::kCalculated + "dialog ok .\nclick Form4.BitBtn1\n");
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::ostringstream err;
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), file, folder.path() / "fee.pdf", err), 0)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "fee.pdf"));
  // What the PDF charges nothing for, on standard error too.
  EXPECT_EQ(err.str(), file.string() + document_test::kBoilerUnrated);
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), file, folder.path() / "no" / "fee.pdf", err), 1);
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), folder.path() / "missing.ecofee",
                            folder.path() / "other.pdf", err),
            1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "other.pdf"));
}

}  // namespace
}  // namespace gui_test
