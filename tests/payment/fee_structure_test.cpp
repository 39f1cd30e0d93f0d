// Where the fee comes from: the bars, the table and the shares against the ledger they are
// drawn from, for every scenario that writes pages and the fixture enterprise; the way
// from a row back to the payment window's grid.
#include <gtest/gtest.h>

#include <cmath>

#include "ReportFixture.h"
#include "ScenarioPayments.h"
#include "document/DocumentFixture.h"
#include "payment/FeeSource.h"
#include "payment/FeeStructure.h"

namespace {

using payment::FeeStructure;
using payment::FeeTier;
using payment::SummaryRow;

std::size_t at(FeeTier tier) {
  return static_cast<std::size_t>(tier);
}

// The tiers of the summary matrix's row of a report, by the tier each column charges.
payment::Tiers matrixTiers(const payment::SummaryMatrix& m, SummaryRow row) {
  payment::Tiers t{};
  const auto& r = m[payment::at(row)];
  switch (row) {
    case SummaryRow::Mobile:
      t[at(FeeTier::Permissible)] = r[0];
      t[at(FeeTier::Excess)] = r[1];
      break;
    case SummaryRow::Waste:
      t[at(FeeTier::WithinLimit)] = r[0];
      t[at(FeeTier::OverLimit)] = r[2];
      break;
    default:
      t[at(FeeTier::WithinNorms)] = r[0];
      t[at(FeeTier::WithinLimit)] = r[1];
      t[at(FeeTier::OverLimit)] = r[2];
  }
  return t;
}

// The fee cells of the ledger row that a structure row names, in the table's order.
std::vector<double> ledgerFees(const payment::FeeLedger& ledger, const payment::StructureRow& row) {
  const payment::ReportLedger* report = ledger.report(row.report);
  EXPECT_NE(report, nullptr);
  if (report == nullptr) return {};
  const std::size_t table = row.grid == payment::FeeGrid::WasteHalfYear ? 1 : 0;
  for (const payment::LedgerRow& r : report->tables.at(table).rows) {
    bool same = r.cells.size() > 1;
    for (const payment::LedgerCell& cell : r.cells) {
      if (cell.column == payment::LedgerColumn::Name) same = same && cell.text == row.substance;
    }
    if (!same || (row.gridRow >= 0 && r.gridRow != row.gridRow)) continue;
    std::vector<double> fees;
    for (const payment::LedgerCell& cell : r.cells) {
      if (cell.column == payment::LedgerColumn::Fee) fees.push_back(cell.value);
    }
    return fees;
  }
  ADD_FAILURE() << "no ledger row for " << row.label;
  return {};
}

// What every structure must hold against its ledger.
void expectDrawnFrom(const payment::FeeLedger& ledger, const FeeStructure& s) {
  std::size_t charged = 0;
  for (const payment::ReportLedger& report : ledger.reports) {
    for (const payment::LedgerTable& table : report.tables) {
      for (const payment::LedgerRow& row : table.rows) {
        charged += row.category >= 0 && row.number(payment::LedgerColumn::Total) != 0 ? 1 : 0;
      }
    }
  }
  ASSERT_EQ(s.rows.size(), charged);
  double shares = 0;
  for (std::size_t i = 0; i < s.rows.size(); ++i) {
    const payment::StructureRow& row = s.rows[i];
    SCOPED_TRACE(row.label);
    if (i > 0) {
      EXPECT_GE(s.rows[i - 1].total, row.total);
    }
    // The tiers the report has, in its order, are its fee columns.
    std::vector<double> tiers;
    for (std::size_t t = 0; t < payment::kTierCount; ++t) {
      if (!row.tierTexts[t].empty()) tiers.push_back(row.tiers[t]);
    }
    EXPECT_EQ(tiers, ledgerFees(ledger, row));
    shares += row.share;
  }
  if (!s.rows.empty()) {
    EXPECT_NEAR(shares, 100.0, 1e-9);
  }
  EXPECT_NEAR(s.total, ledger.matrix[payment::at(SummaryRow::All)][payment::kRowTotal], 0.005);

  ASSERT_EQ(s.bars.size(), std::min(s.rows.size(), payment::kLargestBars + 1));
  for (std::size_t b = 0; b < s.bars.size(); ++b) {
    const payment::StructureBar& bar = s.bars[b];
    SCOPED_TRACE(bar.label);
    payment::Tiers sum{};
    double total = 0;
    for (const std::size_t r : bar.rows) {
      for (std::size_t t = 0; t < payment::kTierCount; ++t) sum[t] += s.rows[r].tiers[t];
      total += s.rows[r].total;
    }
    if (b < payment::kLargestBars) {
      ASSERT_EQ(bar.rows, std::vector<std::size_t>{b});
      EXPECT_EQ(bar.tiers, s.rows[b].tiers);
      EXPECT_EQ(bar.label, s.rows[b].label);
    } else {
      // "прочие": every row after the largest.
      EXPECT_EQ(bar.label, "прочие");
      EXPECT_EQ(bar.rows.front(), payment::kLargestBars);
      EXPECT_EQ(bar.rows.back() + 1, s.rows.size());
    }
    for (std::size_t t = 0; t < payment::kTierCount; ++t) EXPECT_NEAR(bar.tiers[t], sum[t], 1e-6);
    EXPECT_NEAR(bar.total, total, 1e-6);
  }

  ASSERT_EQ(s.reports.size(), 5U);
  for (std::size_t r = 0; r < s.reports.size(); ++r) {
    const SummaryRow row = ledger.reports[r].row;
    EXPECT_EQ(s.reports[r].tiers, matrixTiers(ledger.matrix, row)) << s.reports[r].label;
    EXPECT_EQ(s.reports[r].total, ledger.reports[r].grandTotal);
  }
}

// Every scenario that writes pages, run line by line: the structure before each "Расчет
// платы" is drawn from the ledger that the pages then print.
TEST(FeeStructure, IsDrawnFromTheLedgerOfTheScenarios) {
  for (const char* name : {"report_run", "kept_limits"}) {
    SCOPED_TRACE(name);
    const int runs =
        payment_test::forEachPayment(name, [](document::Session& session, const auto&) {
          const payment::TForm4& form4 = session.program().form4;
          const payment::FeeLedger ledger = form4.feeLedger();
          expectDrawnFrom(ledger, payment::feeStructure(ledger));
        });
    EXPECT_GT(runs, 0);
  }
}

class FixtureStructure : public testing::Test {
 protected:
  void SetUp() override {
    payment_test::openFixture(p);
    p.run(payment_test::kFixtureLimits);
    ledger = p.form4().feeLedger();
    s = payment::feeStructure(ledger);
  }
  const payment::StructureRow* row(const std::string& label) const {
    for (const payment::StructureRow& r : s.rows) {
      if (r.label == label) return &r;
    }
    ADD_FAILURE() << "no row " << label;
    return nullptr;
  }

  payment_test::PaymentHarness p{payment_test::kFixtureRates};
  payment::FeeLedger ledger;
  FeeStructure s;
};

// Every kind of row: the three tiers, both waste tables, fuels; texts with a comma.
TEST_F(FixtureStructure, NamesEachRowByItsReportWithItsOwnTiers) {
  expectDrawnFrom(ledger, s);
  const payment::StructureRow* half = row("ТБО — отходы, полугодия");
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->amount, "0,000000 куб.м / 0,500000 т");
  EXPECT_EQ(half->rate, "200,00 руб/куб.м / 300,00 руб/т");
  EXPECT_EQ(half->tierTexts[at(FeeTier::WithinNorms)], "");
  EXPECT_FALSE(half->tierTexts[at(FeeTier::WithinLimit)].empty());
  EXPECT_EQ(half->grid, payment::FeeGrid::WasteHalfYear);
  const payment::StructureRow* fuel = row("Дизельное топливо — передвижные источники");
  ASSERT_NE(fuel, nullptr);
  EXPECT_EQ(fuel->gridRow, -1);
  EXPECT_EQ(fuel->tiers[at(FeeTier::WithinLimit)], 0);
  EXPECT_GT(fuel->tiers[at(FeeTier::Excess)], 0);
  EXPECT_EQ(fuel->tierTexts[at(FeeTier::Permissible)], "0,00");
  for (const payment::StructureRow& r : s.rows) {
    EXPECT_EQ(r.totalText.find('.'), std::string::npos) << r.totalText;
    EXPECT_EQ(r.shareText.find('.'), std::string::npos) << r.shareText;
  }
  // The runoff substance that nothing rates is no row, but a line of its own.
  EXPECT_EQ(s.unrated, (std::vector<std::string>{
                           "Воздух: Твердые частицы — плата не начислена: нет ставки",
                           "Неорганизованный сброс: ХПК — плата не начислена: нет ставки"}));
}

// The way back: each grid row's tab picked through the entry point, the row pointed at;
// a fuel leads nowhere; a closed payment window is activated first and the row found again
// by its substance, and a substance it no longer lists is told.
TEST_F(FixtureStructure, LeadsBackToTheGridRowAndItsTab) {
  ui::Application& app = p.h.program().app;
  std::vector<ui::Place> shown;
  const int id = app.observeErrorPlace([&](const ui::Place& place) { shown.push_back(place); });
  const auto perform = [&app](const ui::Action& a) { return app.perform(a); };
  payment::TForm4& form4 = p.form4();
  for (const payment::StructureRow& r : s.rows) {
    SCOPED_TRACE(r.label);
    shown.clear();
    EXPECT_TRUE(payment::showSource(app, form4, r, perform).accepted);
    const payment::GridSpot spot = payment::spotOf(form4, r.grid);
    if (r.gridRow < 0) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].control, spot.grid);
    EXPECT_EQ(shown[0].row, r.gridRow);
    EXPECT_EQ(spot.grid->cell(0, r.gridRow), r.substance);
    EXPECT_EQ(form4.PageControl1.activePageIndex(), spot.tab);
    EXPECT_TRUE(spot.grid->showing());
  }
  p.run("close Form4");
  shown.clear();
  const payment::StructureRow* half = row("ТБО — отходы, полугодия");
  ASSERT_NE(half, nullptr);
  EXPECT_TRUE(payment::showSource(app, form4, *half, perform).accepted);
  EXPECT_TRUE(form4.form.shown());
  EXPECT_EQ(app.activeForm(), &form4.form);
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(shown[0].row, half->gridRow);
  payment::StructureRow gone = *half;
  gone.substance = "Вещество, которого нет";
  shown.clear();
  const ui::Outcome told = payment::showSource(app, form4, gone, perform);
  EXPECT_FALSE(told.accepted);
  EXPECT_EQ(told.refusal, payment::RowGone(gone.substance));
  EXPECT_TRUE(shown.empty());
  app.unobserveErrorPlace(id);
}

// A ledger of 18 air rows, charged 1 to 18 roubles within the norms and 0,5 within the
// limit each.
payment::FeeLedger eighteenRows() {
  payment::FeeLedger ledger;
  for (const SummaryRow row :
       {SummaryRow::Air, SummaryRow::Water, SummaryRow::Runoff, SummaryRow::Waste}) {
    ledger.reports.push_back({.row = row});
    ledger.reports.back().tables.push_back({.declared = payment::declaredTable(row, 0)});
  }
  ledger.reports.push_back({.row = SummaryRow::Mobile});
  payment::LedgerTable& air = ledger.reports[0].tables[0];
  for (int i = 0; i < 18; ++i) {
    const double fee = 1.0 + i;  // the smallest first: the order is the structure's to make
    air.rows.push_back(
        {.substance = i,
         .category = 0,
         .gridRow = i,
         .cells = payment::declaredCells(payment::kAirTable, {"Вещество " + std::to_string(i)},
                                         {1, 0, 0, 1, 5, fee, 0.5, 0, fee + 0.5})});
  }
  ledger.matrix[payment::at(SummaryRow::All)][payment::kRowTotal] = 180;  // the rows' fee
  return ledger;
}

// More rows than bars: the rest is one bar "прочие", and the shares still add up.
TEST(FeeStructure, GathersTheRestAsOneBar) {
  const FeeStructure s = payment::feeStructure(eighteenRows());
  ASSERT_EQ(s.bars.size(), 16U);
  EXPECT_EQ(s.bars.front().label, "Вещество 17 — воздух");
  const payment::StructureBar& others = s.bars.back();
  EXPECT_EQ(others.label, "прочие");
  EXPECT_EQ(others.rows, (std::vector<std::size_t>{15, 16, 17}));
  EXPECT_DOUBLE_EQ(others.tiers[at(FeeTier::WithinNorms)], 1 + 2 + 3);
  EXPECT_DOUBLE_EQ(others.tiers[at(FeeTier::WithinLimit)], 1.5);
  EXPECT_DOUBLE_EQ(others.total, 7.5);
  double shares = 0;
  for (const payment::StructureRow& r : s.rows) shares += r.share;
  EXPECT_NEAR(shares, 100, 1e-9);
  EXPECT_EQ(s.rows.front().shareText, "10,28");  // 18,5 of 180
  EXPECT_TRUE(payment::feeStructure(payment::FeeLedger{}).bars.empty());
}

// The chart of a window shows as many bars as fit, one line of label each: the largest
// rows, and the rest summed in "прочие".
struct RoomCase {
  const char* name;
  std::size_t rows;  // the largest of the eighteen rows
  std::size_t room;  // bars that fit
  std::size_t own;   // rows with a bar of their own
  bool others;       // and a bar "прочие" after them
};

class BarRoomTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(BarRoomTest, GivesTheLargestRowsTheirOwnBars) {
  const RoomCase& c = GetParam();
  std::vector<payment::StructureRow> rows = payment::feeStructure(eighteenRows()).rows;
  rows.resize(c.rows);
  const std::vector<payment::StructureBar> bars = payment::largestBars(rows, c.room);
  ASSERT_EQ(bars.size(), c.own + (c.others ? 1 : 0));
  for (std::size_t b = 0; b < c.own; ++b) {
    EXPECT_EQ(bars[b].label, rows[b].label);
    EXPECT_EQ(bars[b].rows, std::vector<std::size_t>{b});
    EXPECT_EQ(bars[b].total, rows[b].total);
  }
  if (!c.others) return;
  const payment::StructureBar& others = bars.back();
  EXPECT_EQ(others.label, "прочие");
  ASSERT_EQ(others.rows.size(), rows.size() - c.own);
  double total = 0;
  double norms = 0;
  for (std::size_t r = c.own; r < rows.size(); ++r) {
    EXPECT_EQ(others.rows[r - c.own], r);
    total += rows[r].total;
    norms += rows[r].tiers[at(FeeTier::WithinNorms)];
  }
  EXPECT_NEAR(others.total, total, 1e-9);
  EXPECT_NEAR(others.tiers[at(FeeTier::WithinNorms)], norms, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, BarRoomTest,
    ::testing::Values(RoomCase{"FifteenAndTheRest", 18, 16, 15, true},
                      RoomCase{"NeverMoreThanFifteen", 18, 40, 15, true},
                      RoomCase{"SixteenRowsAtMostFifteenOwn", 16, 16, 15, true},
                      RoomCase{"FourAndTheRest", 18, 5, 4, true},
                      RoomCase{"AllFit", 6, 6, 6, false},
                      RoomCase{"AllFitWithRoomToSpare", 6, 16, 6, false},
                      RoomCase{"OneRowTooMany", 7, 6, 5, true},
                      RoomCase{"OnlyTheRest", 18, 1, 0, true}, RoomCase{"NoRows", 0, 16, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The whole fee is the summary's: three rows of 0,4 kopeck in each of three tiers make
// sums of 1,2 kopeck, 0,01 each, 0,03 in all, where the rows' totals would add up to 0,04.
TEST(FeeStructureTotal, IsTheLedgersGrandTotal) {
  payment::FeeLedger ledger;
  payment::ReportLedger& air =
      ledger.reports.emplace_back(payment::ReportLedger{.row = SummaryRow::Air});
  payment::LedgerTable& table =
      air.tables.emplace_back(payment::LedgerTable{.declared = &payment::kAirTable});
  for (int i = 0; i < 3; ++i) {
    table.rows.push_back(
        {.substance = i,
         .category = 0,
         .gridRow = i,
         .cells = payment::declaredCells(payment::kAirTable, {"Вещество " + std::to_string(i)},
                                         {1, 0, 0, 1, 5, 0.004, 0.004, 0.004, 0.012})});
  }
  payment::settle(air, {}, false, {{"a", 0.012}, {"b", 0.012}, {"c", 0.012}});
  air.matrixCells = {air.sums[0].value, air.sums[1].value, air.sums[2].value};
  ledger.matrix = payment::summaryOf(ledger.reports);
  const FeeStructure s = payment::feeStructure(ledger);
  EXPECT_DOUBLE_EQ(s.total, 0.03);
  EXPECT_EQ(s.total, ledger.matrix[payment::at(SummaryRow::All)][payment::kRowTotal]);
}
