// The printed fee as a PDF, read back by poppler's own tools: the A4 pages, every number
// of the ledger in the printout's form, the details and the page numbers, the header
// rows of a long table on each of its pages; and the batch run of `ecofee --pdf`.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "document/DocumentFixture.h"
#include "gui/PdfRun.h"
#include "payment/ReportFixture.h"
#include "print/FeePrint.h"
#include "support/ScopedEnv.h"

namespace gui_test {
namespace {

// Runs a command through the shell and returns what it writes to standard output. The pipe is read
// to its end before the deleter, pclose, waits for the command to finish. A tool that is not
// installed gives an empty string here, which then shows up in the callers as missing pages.
std::string output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string all;
  std::array<char, 4096> chunk{};
  // fread may fill only part of the chunk, so just the n bytes read are appended. A count of 0
  // ends the loop.
  for (std::size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
    all.append(chunk.data(), n);
  }
  return all;
}

// The text of each page, as pdftotext lays it out.
std::vector<std::string> pagesOf(const std::filesystem::path& pdf) {
  const std::string text = output("pdftotext -layout '" + pdf.string() + "' -");
  std::vector<std::string> pages;
  std::istringstream all(text);
  // pdftotext closes each page with a form feed, so splitting at it gives one string per page:
  // "A\fB\f" becomes "A" and "B".
  for (std::string page; std::getline(all, page, '\f');) pages.push_back(page);
  // A last piece of only spaces and line ends is not taken as a page. It would otherwise upset the
  // page count and the "из N" that written() looks for.
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos) {
    pages.pop_back();
  }
  return pages;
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
  // The path shared by the ledger tests: writes the ledger to the PDF, checks what holds for any
  // printout and returns the page texts for the test's own checks. As it returns a value it can
  // only use EXPECT macros; the ASSERT ones need a void function.
  std::vector<std::string> written(const payment::FeeLedger& ledger) {
    EXPECT_EQ(print::writePdf(pdf().string(), ledger, heading()), "");
    // With a page range pdfinfo reports the size of each page on its own line, not just the first
    // page's. The range may end past the last page, so 1000 is simply an upper bound.
    const std::string info = output("pdfinfo -f 1 -l 1000 '" + pdf().string() + "'");
    std::istringstream lines(info);
    int sized = 0;
    for (std::string line; std::getline(lines, line);) {
      // Keeps lines such as "Page    1 size: 595 x 842 pts (A4)". "Pages:" has no " size:", and
      // "File size:" does not start with "Page".
      if (line.find(" size:") == std::string::npos || !line.starts_with("Page")) continue;
      EXPECT_NE(line.find("(A4)"), std::string::npos) << line;
      ++sized;
    }
    const std::vector<std::string> pages = pagesOf(pdf());
    EXPECT_EQ(sized, static_cast<int>(pages.size()));
    for (std::size_t i = 0; i < pages.size(); ++i) {
      // The index counts from 0 and the printed number from 1: of 7 pages, pages[0] must hold
      // "Страница 1 из 7".
      const std::string number =
          "Страница " + std::to_string(i + 1) + " из " + std::to_string(pages.size());
      EXPECT_NE(pages[i].find(number), std::string::npos) << number;
    }
    return pages;
  }

  // Declared before the harness, so the clock is already fixed when p is built. The calculation
  // date expected in the first test, 01.01.2026 00:00, depends on this value.
  test_support::ScopedEnv epoch_{"SOURCE_DATE_EPOCH", "1767225600"};  // 2026-01-01 00:00 UTC
  payment_test::PaymentHarness p{payment_test::kFixtureRates};
};

TEST_F(PrintTest, HoldsEveryNumberOfTheLedgerAndTheDetails) {
  payment_test::openFixture(p);
  p.run(std::string(payment_test::kFixtureLimits));
  const payment::FeeLedger ledger = p.form4().feeLedger();
  const std::vector<std::string> pages = written(ledger);
  std::string all;
  for (const std::string& page : pages) all += page;
  for (const char* shown :
       {"Предприятие: ООО Ромашка", "ИНН: 7701234567", "Отчетный период: I квартал 2026 г.",
        "Расчет выполнил: Иванова", "Дата расчета: 01.01.2026 00:00",
        "Ошибка в расчете! Вода: ВСС меньше ПДС"}) {
    EXPECT_NE(all.find(shown), std::string::npos) << shown;
  }
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const payment::LedgerTable& table : report.tables) {
      for (const payment::LedgerRow& row : table.rows) {
        for (const payment::LedgerCell& cell : row.cells) {
          // Text cells have no printed number form to look for.
          if (!cell.isNumber()) continue;
          // The expected text comes from the printing code's own numberText, with the decimals of
          // the cell, so this checks that each number is present, not how it is formatted.
          const std::string text = print::numberText(cell.value, cell.decimals).toStdString();
          EXPECT_NE(all.find(text), std::string::npos) << table.name << ": " << text;
        }
      }
    }
    const std::string total = print::numberText(report.grandTotal, 2).toStdString() + " руб.";
    EXPECT_NE(all.find(total), std::string::npos) << total;
  }
  for (const auto& row : ledger.matrix) {
    for (const double cell : row) {
      EXPECT_NE(all.find(print::numberText(cell, 2).toStdString()), std::string::npos) << cell;
    }
  }
}

// A table longer than a page: its header rows on each of its pages.
TEST_F(PrintTest, RepeatsTheHeaderOfALongTableOnEveryPage) {
  payment_test::openFixture(p);
  payment::FeeLedger ledger = p.form4().feeLedger();
  payment::LedgerTable& air = ledger.reports.front().tables.front();
  // A copy, not a reference: push_back below may reallocate the rows, and a reference to the first
  // one would then dangle.
  const payment::LedgerRow model = air.rows.front();
  for (int i = 0; i < 120; ++i) air.rows.push_back(model);
  const std::vector<std::string> pages = written(ledger);
  int airPages = 0;
  for (const std::string& page : pages) {
    if (page.find("Оксид азота") == std::string::npos) continue;
    ++airPages;
    EXPECT_NE(page.find("Нормативы выброса"), std::string::npos) << page;
    EXPECT_NE(page.find("Сверхлимит"), std::string::npos);
  }
  // Proves that the table did break across pages. Without it the header checks above would also
  // pass if no page had matched.
  EXPECT_GE(airPages, 3);
}

// No rated substance: each report shows its headers and sums of 0.
TEST_F(PrintTest, ShowsTheHeadersAndZeroSumsOfAnEnterpriseWithNoRatedSubstance) {
  p.setRates({});
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  const std::vector<std::string> pages = written(p.form4().feeLedger());
  // Fatal on a mismatch, because the loop below indexes pages 1 to 5 without further checks.
  ASSERT_EQ(pages.size(), 7U);  // the heading, five reports, the summary
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_NE(pages[i].find("Всего по предпиятию – 0,00 руб."), std::string::npos) << pages[i];
  }
}

TEST(PdfRun, WritesTheDocumentsPdfOrFails) {
  document_test::DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    // The runner lives in its own block, so it is gone before writePdfOf opens the document it
    // saved.
    document_test::Runner made(folder);
    made.run(document_test::kCalculated + "dialog close\nclick Form4.BitBtn1\n");
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::ostringstream err;
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), file, folder.path() / "fee.pdf", err), 0)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "fee.pdf"));
  // The folder "no" is not created by this test, so the document opens but the PDF has nowhere to
  // go.
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), file, folder.path() / "no" / "fee.pdf", err), 1);
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), folder.path() / "missing.ecofee",
                            folder.path() / "other.pdf", err),
            1);
  // A document that cannot be opened must not leave a PDF behind.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "other.pdf"));
}

}  // namespace
}  // namespace gui_test
