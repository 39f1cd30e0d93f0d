// The workbook printed by an independent program: LibreOffice converts it to PDF as it
// would print it, and each page carries its sheet's header row and its first column's
// header, so that no page holds columns cut from another. LibreOffice is installed by
// scripts/setup.sh: a missing soffice fails the test rather than skipping it.
#include <gtest/gtest.h>

#include <algorithm>

#include "payment/HandedText.h"
#include "payment/ReportFixture.h"
#include "sheet/Workbook.h"
#include "support/PdfText.h"
#include "support/ScopedEnv.h"

namespace {

TEST(LibreOffice, PrintsEachPageWithItsHeaderRowAndFirstColumn) {
  test_support::ScopedEnv epoch{"SOURCE_DATE_EPOCH", "1767225600"};
  payment_test::PaymentHarness p{payment_test::kFixtureRates};
  payment_test::openFixture(p);
  payment::FeeLedger ledger = p.form4().feeLedger();
  // The air table long enough for several pages.
  payment::LedgerTable& air = ledger.reports.front().tables.front();
  const payment::LedgerRow model = air.rows.front();
  air.rows.assign(150, model);
  const std::filesystem::path folder = p.h.folder();
  const std::filesystem::path book = folder / "fee.xlsx";
  payment::OutputHeading heading{.details = {.name = "ООО Ромашка"},
                                 .made = payment::outputClock()};
  ASSERT_EQ(sheet::writeWorkbook(book.string(), ledger, heading), "");

  // A profile of its own, so that runs at once do not share one.
  const std::string command =
      "cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" +
      (folder / "profile").string() + " --headless --convert-to pdf --outdir '" + folder.string() +
      "' '" + book.string() + "' 2>&1";
  const std::string said = test_support::commandOutput(command);
  const std::filesystem::path pdf = folder / "fee.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << "soffice: " << said;
  const std::vector<std::string> pages = test_support::pagesOf(pdf);
  ASSERT_GT(pages.size(), 7U);  // the air sheet on several pages

  // The first column's header and the last column's of each table, and the page header.
  std::vector<std::pair<std::string, std::string>> headers{{"Отчет", "Всего,"}};
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const payment::LedgerTable& table : report.tables) {
      const std::string first = payment::handedText(table.header().front().html);
      const std::string last = payment::handedText(table.header().back().html);
      // Their first words: the reader wraps a header where it likes.
      headers.emplace_back(first.substr(0, first.find_first_of(" \n")),
                           last.substr(0, last.find_first_of(" \n")));
    }
  }
  int airPages = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string& page = pages[i];
    EXPECT_NE(page.find("ООО Ромашка"), std::string::npos) << "page " << i + 1;
    EXPECT_NE(page.find("Страница " + std::to_string(i + 1) + " из "), std::string::npos) << page;
    const bool whole = std::any_of(headers.begin(), headers.end(), [&page](const auto& h) {
      return page.find(h.first) != std::string::npos && page.find(h.second) != std::string::npos;
    });
    EXPECT_TRUE(whole) << "page " << i + 1 << ":\n" << page;
    if (page.find(model.cells.front().text) != std::string::npos) ++airPages;
  }
  EXPECT_GE(airPages, 3);
}

}  // namespace
