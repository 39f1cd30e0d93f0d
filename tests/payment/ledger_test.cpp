// The fee's ledger against the pages: computed silently from the payment window just
// before "Расчет платы", every number of every page is its ledger cell as printed, and
// the silent computation changes nothing that the run or the user could see.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "ScenarioPayments.h"
#include "core/Errors.h"
#include "document/DocumentFixture.h"
#include "payment/Format.h"
#include "payment/ReportTable.h"
#include "payment/SummaryLines.h"
#include "payment/Texts.h"

namespace {

using payment::FeeLedger;
using Strings = std::vector<std::string>;

// The number cells of a page, and its money texts (the grand total, then the sums).
struct Reading {
  Strings numbers;
  Strings money;
};

Reading read(const Strings& lines) {
  Reading r;
  constexpr std::string_view kNumber = "<td align=right>";
  constexpr std::string_view kRoubles = " руб.";
  for (const std::string& line : lines) {
    if (line.starts_with(kNumber)) r.numbers.push_back(line.substr(kNumber.size()));
    if (line.ends_with(kRoubles)) {
      const std::size_t from = line.rfind('>') + 1;
      r.money.push_back(line.substr(from, line.size() - kRoubles.size() - from));
    }
  }
  return r;
}

// The ledger's cells of a report as its page prints them.
Reading printed(const payment::ReportLedger& report) {
  Reading r;
  for (const payment::LedgerTable& table : report.tables) {
    for (const payment::LedgerRow& row : table.rows) {
      EXPECT_EQ(row.cells.size(), table.columns().size());
      for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const payment::LedgerCell& cell = row.cells[c];
        EXPECT_EQ(cell.column, table.columns()[c].kind);
        if (cell.isNumber())
          r.numbers.push_back(payment::fixedPoint(cell.value, cell.width(), cell.decimals));
      }
    }
  }
  double total = report.grandTotal;
  r.money.push_back(payment::FormatAmount(total, 2));
  for (const payment::LedgerSum& s : report.sums) {
    double sum = s.value;
    r.money.push_back(payment::FormatAmount(sum, 2));
  }
  return r;
}

// What the silent computation must leave as it was.
struct Seen {
  std::size_t journal;
  payment::SummaryMatrix matrix;
  std::string pages;
  bool shown;
  bool operator==(const Seen&) const = default;
};

Seen seen(std::size_t journal, const payment::TForm4& f) {
  std::string pages;
  for (const ui::PageOutcome& p : f.pages().pages) pages += p.name + (p.written ? "1" : "0");
  return {journal, f.matrix(), pages, f.form.shown()};
}

// The ledger computed silently, which must leave all that as it was.
FeeLedger silentLedger(std::size_t journal, const std::function<std::size_t()>& journalNow,
                       const payment::TForm4& f) {
  const Seen before = seen(journal, f);
  FeeLedger ledger = f.feeLedger();
  EXPECT_EQ(seen(journalNow(), f), before);
  return ledger;
}

// The pages just written against the ledger computed before them.
void expectPagesShow(const FeeLedger& ledger, const payment::TForm4& form4,
                     const std::string& messages) {
  const std::filesystem::path folder = form4.pages().folder;
  ASSERT_EQ(ledger.reports.size(), 5U);
  for (const payment::ReportLedger& report : ledger.reports) {
    SCOPED_TRACE(std::string(report.fileName));
    const Reading page = read(payment_test::pageLines(folder / std::string(report.fileName)));
    const Reading cells = printed(report);
    EXPECT_EQ(page.numbers, cells.numbers);
    EXPECT_EQ(page.money, cells.money);
    for (const std::string& warning : report.warnings) {
      EXPECT_NE(messages.find(warning), std::string::npos) << messages;
    }
  }
  EXPECT_EQ(ledger.matrix, form4.matrix());
  const Strings summary =
      payment_test::pageLines(folder / std::string(payment::texts::kSummaryPage));
  for (std::size_t row = 0; row < payment::kSummaryRows; ++row) {
    for (std::size_t col = 0; col <= payment::kRowTotal; ++col) {
      const auto line = static_cast<std::size_t>(payment::kSummaryLines[row][col]);
      ASSERT_LT(line - 1, summary.size());
      double value = ledger.matrix[row][col];
      EXPECT_EQ(summary[line - 1], payment::FormatAmount(value, 2)) << row << " " << col;
    }
  }
}

// Every scenario that writes pages, run line by line: before each "Расчет платы" the
// ledger is computed silently, then the run's pages are read against it.
// The mixed fleet charges a fuel in two rows.
TEST(FeeLedger, MatchesThePagesOfTheScenarios) {
  for (const char* scenario : {"report_run", "mixed_fleet"}) {
    SCOPED_TRACE(scenario);
    const int runs =
        payment_test::forEachPayment(scenario, [](document::Session& session, const auto& press) {
          const auto journal = [&session] { return session.journal().entries().size(); };
          const FeeLedger ledger = silentLedger(journal(), journal, session.program().form4);
          const std::string out = press();
          expectPagesShow(ledger, session.program().form4, out);
        });
    EXPECT_GT(runs, 0);
  }
}

// The fixture enterprise charges every kind of row: tiers, both waste tables, fuels with
// and without control, a limit error; in and out of a resort zone.
TEST(FeeLedger, MatchesThePagesOfTheFixtureEnterprise) {
  for (const bool resort : {false, true}) {
    SCOPED_TRACE(resort ? "resort" : "plain");
    payment_test::PaymentHarness p(payment_test::kFixtureRates);
    p.copyTemplate();
    payment_test::openFixture(p);
    p.run(std::string(payment_test::kFixtureLimits) + (resort ? "click Form4.CheckBox8\n" : ""));
    const auto none = [] { return std::size_t{0}; };
    const FeeLedger ledger = silentLedger(0, none, p.form4());
    EXPECT_EQ(ledger.report(payment::SummaryRow::Water)->warnings, Strings{"Вода: ВСС меньше ПДС"});
    EXPECT_EQ(ledger.report(payment::SummaryRow::Waste)->tables.size(), 2U);
    const std::string out = p.run("dialog ok .\nclick Form4.BitBtn1");
    expectPagesShow(ledger, p.form4(), out);
  }
}

// A limit that is not a number: no ledger, and the error names the cell.
TEST(FeeLedger, NamesALimitThatIsNotANumber) {
  payment_test::PaymentHarness p(payment_test::kFixtureRates);
  payment_test::openFixture(p);
  p.run(std::string(payment_test::kFixtureLimits) +
        "select Form4.PageControl1 Вода\ncell Form4.StringGrid2 2 1 1.5\n");
  try {
    (void)p.form4().feeLedger();
    FAIL() << "a ledger from a limit that is not a number";
  } catch (const core::ConversionError& error) {
    EXPECT_EQ(error.text(), "1.5");
    EXPECT_EQ(error.place().control, &p.form4().StringGrid2);
    EXPECT_EQ(error.place().col, 2);
    EXPECT_EQ(error.place().row, 1);
  }
  EXPECT_TRUE(p.form4().form.shown());
}

}  // namespace

namespace {

// Each report's sums are rounded to kopecks on their own; its grand total is the sum of
// the unrounded ones, rounded: three sums of 0,4 kopeck each make 0,01, not 0.
TEST(LedgerSums, TheGrandTotalComesFromTheUnroundedSums) {
  payment::ReportLedger report;
  payment::settle(report, {}, false, {{"a", 0.004}, {"b", 0.004}, {"c", 0.004}});
  ASSERT_EQ(report.sums.size(), 3U);
  for (const payment::LedgerSum& sum : report.sums) EXPECT_EQ(sum.value, 0) << sum.label;
  EXPECT_DOUBLE_EQ(report.grandTotal, 0.01);
}

// Each declared header is a grid without holes or overlaps: every column is covered once
// in each of its rows, a cell spanning down taking its columns in the row below, so that
// the cells of the second row stand right of it, under the cell that spans them.
TEST(LedgerHeader, EachDeclaredHeaderCoversEveryColumnOnceInEachRow) {
  for (const payment::SummaryRow report :
       {payment::SummaryRow::Air, payment::SummaryRow::Mobile, payment::SummaryRow::Water,
        payment::SummaryRow::Runoff, payment::SummaryRow::Waste}) {
    for (std::size_t index = 0;
         const payment::ReportTable* table :
         {payment::declaredTable(report, 0), payment::declaredTable(report, 1)}) {
      ++index;
      if (table == nullptr) continue;
      SCOPED_TRACE(std::string(table->name));
      EXPECT_EQ(table->index + 1, index);
      const int rows = table->headerRows();
      EXPECT_EQ(rows, 2);
      std::vector<std::vector<int>> covered(static_cast<std::size_t>(rows),
                                            std::vector<int>(table->columns.size(), 0));
      int lastRow = 0;
      int lastCol = -1;
      for (const payment::HeaderCell& cell : table->header) {
        // Written as the page writes them: the first row from the left, then the second.
        EXPECT_TRUE(cell.row > lastRow || (cell.row == lastRow && cell.first > lastCol))
            << cell.html;
        lastRow = cell.row;
        lastCol = cell.first;
        ASSERT_LE(cell.row + cell.rows, rows) << cell.html;
        ASSERT_LT(static_cast<std::size_t>(cell.last), table->columns.size()) << cell.html;
        for (int r = cell.row; r < cell.row + cell.rows; ++r) {
          for (int c = cell.first; c <= cell.last; ++c) {
            ++covered[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
          }
        }
      }
      for (const std::vector<int>& row : covered) {
        EXPECT_EQ(row, std::vector<int>(table->columns.size(), 1));
      }
    }
  }
}

}  // namespace
