// Two enterprises' fees side by side: each row that differs with the inputs that differ,
// its change split into the amount's part and the rest, and a total that is the change
// of the two summaries.
#include "payment/Comparison.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PaymentHarness.h"
#include "payment/ComparisonView.h"
#include "payment/FeeStructure.h"
#include "payment/Format.h"

namespace {

using payment_test::PaymentHarness;
using Records = std::vector<payment::RateRecord>;
using Strings = std::vector<std::string>;

// Air: "Оксид азота" (0), "Оксид серы" (1), "Оксид углерода" (2) at 10 roubles a tonne;
// water: "Взвешенные вещества" (97).
const Records kRates = {{0, 0, 10, 0}, {1, 0, 10, 0}, {2, 0, 10, 0}, {97, 1, 10, 0}};

// One enterprise: its rate file, its amounts (tonnes) and what the user typed in the
// payment window.
struct Side {
  // A side that sets none of its members is the common base of the pairs: 2 t of substance 0 and 1
  // t of substance 1 in the air, no water, nothing typed. A pair therefore differs just where one
  // of its sides departs from these defaults.
  Records rates = kRates;
  std::vector<std::pair<int, double>> air = {{0, 2}, {1, 1}};
  std::vector<std::pair<int, double>> water;
  std::string lines;
};

// Runs a whole program for one side and reads the ledger from its payment window. It returns by
// value because the harness, and the program in it, end with this function.
payment::FeeLedger ledgerOf(const Side& side) {
  PaymentHarness p(side.rates);
  p.open([&](core::Totals& t) {
    // Air and water amounts both go into Main, told apart by the index alone, so the two lists
    // must not share an index: the water loop runs second and would overwrite the air amount.
    for (const auto& [i, amount] : side.air) t.Main[static_cast<std::size_t>(i)] = amount;
    for (const auto& [i, amount] : side.water) t.Main[static_cast<std::size_t>(i)] = amount;
  });
  // The typed lines come after open(), when the window has its amounts listed, and before the
  // ledger is read. Each of them needs its own line end if another follows.
  p.run("select Form4.PageControl1 Воздух\n" + side.lines);
  return p.form4().feeLedger();
}

// The comparison runs from `other` to `now`: a fee that is higher in `now` gives a positive
// change.
struct Pair {
  const char* name;
  Side other;
  Side now;
  // Each listed row: its substance and reasons, in the comparison's order.
  Strings rows;
  // Amount demands a rest of exactly 0 and Rest an amount part of exactly 0; Both checks just that
  // the two add up to the change.
  enum class Part { Amount, Rest, Both } part;  // which part of the change the rows carry
};

// GoogleTest finds this by argument-dependent lookup and prints the pair's name for a failed case
// instead of its raw bytes.
void PrintTo(const Pair& pair, std::ostream* out) {
  *out << pair.name;
}

// The given list replaces the default air amounts, it is not merged with them. A substance that
// should stay equal has to be repeated, as {1, 1} is beside {0, 3}; left out, it would be listed
// as present on one side only. Rates and water keep their defaults.
Side withAir(std::vector<std::pair<int, double>> air, std::string lines = "") {
  return Side{.air = std::move(air), .lines = std::move(lines)};
}

class Compared : public ::testing::TestWithParam<Pair> {};

TEST_P(Compared, RowsReasonsAndSplitAddUpToTheSummaries) {
  const Pair& c = GetParam();
  const payment::FeeLedger before = ledgerOf(c.other);
  const payment::FeeLedger after = ledgerOf(c.now);
  // The other side goes first. The two names matter too, since a row found on one side only quotes
  // that side's name in its reason.
  const payment::Comparison result =
      payment::compare({&before, "2025.ecofee"}, {&after, "2026.ecofee"});

  Strings rows;
  for (const payment::ComparedRow& row : result.rows) {
    rows.push_back(row.name + ": " + row.reasons);
    EXPECT_DOUBLE_EQ(row.change, payment::roundedTo(row.thisFee - row.otherFee, 2)) << row.name;
    EXPECT_NEAR(row.amountPart + row.restPart, row.change, 1e-9) << row.name;
    switch (c.part) {
      case Pair::Part::Amount:
        EXPECT_EQ(row.restPart, 0) << row.name;
        break;
      case Pair::Part::Rest:
        EXPECT_EQ(row.amountPart, 0) << row.name;
        break;
      case Pair::Part::Both:
        break;
    }
  }
  // Comparing whole vectors checks the order of the rows as well as their text, and that no
  // unchanged substance is listed.
  EXPECT_EQ(rows, c.rows);
  const std::size_t all = payment::at(payment::SummaryRow::All);
  EXPECT_DOUBLE_EQ(result.otherTotal,
                   payment::roundedTo(before.matrix[all][payment::kRowTotal], 2));
  EXPECT_DOUBLE_EQ(result.thisTotal, payment::roundedTo(after.matrix[all][payment::kRowTotal], 2));
  // The change is taken between the two rounded totals, so the three figures agree to the kopeck
  // when subtracted by hand.
  EXPECT_DOUBLE_EQ(result.change, payment::roundedTo(result.thisTotal - result.otherTotal, 2));
  // Starting from the rounding remainder states the general rule, rows plus remainder give the
  // total change; for these round inputs the remainder itself must be 0.
  double sum = result.rounding;
  for (const payment::ComparedRow& row : result.rows) sum += row.change;
  EXPECT_NEAR(sum, result.change, 1e-9);
  EXPECT_EQ(result.rounding, 0);
  // The largest change of the fee first.
  for (std::size_t i = 1; i < result.rows.size(); ++i) {
    // Sizes are compared without sign, because a fee that disappears gives a negative change.
    EXPECT_GE(std::fabs(result.rows[i - 1].change), std::fabs(result.rows[i].change));
  }
}

// The air stays at its defaults and the rate of 97 is in the file on both sides, so the water row
// is the one difference and its whole change belongs to the amount.
Side waterToo() {
  Side s;
  s.water = {{97, 1}};
  return s;
}

// Substance 0 costs 8 here instead of 10, with equal amounts. Used as the other side, it makes the
// rate rise from 8 to 10, which falls wholly into the rest.
Side rateOfItsOwn() {
  Side s;
  s.rates = {{0, 0, 8, 0}, {1, 0, 10, 0}, {2, 0, 10, 0}, {97, 1, 10, 0}};
  return s;
}

// Where one coefficient changes for both substances, substance 0 comes first, as its 2 t move the
// fee more than 1 t at the same rate. In InflationAndAmount substance 1 leads instead, because its
// amount doubles as well.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Compared,
    ::testing::Values(
        Pair{"AmountChanged",
             Side{},
             withAir({{0, 3}, {1, 1}}),
             {"Оксид азота: количество"},
             Pair::Part::Amount},
        Pair{"RateOfItsOwn", rateOfItsOwn(), Side{}, {"Оксид азота: ставка"}, Pair::Part::Rest},
        Pair{"LimitMovesATier",
             Side{},
             withAir({{0, 2}, {1, 1}},
                     "cell Form4.StringGrid1 1 0 1\ncell Form4.StringGrid1 2 0 2\n"),
             {"Оксид азота: лимит"},
             Pair::Part::Rest},
        Pair{"EcologicalCoefficient",
             Side{},
             withAir({{0, 2}, {1, 1}}, "type Form4.Edit1 2\n"),
             {"Оксид азота: коэффициент экоситуации", "Оксид серы: коэффициент экоситуации"},
             Pair::Part::Rest},
        Pair{"InflationAndAmount",
             Side{},
             withAir({{0, 2}, {1, 2}}, "type Form4.Edit5 2\n"),
             {"Оксид серы: количество, коэффициент инфляции", "Оксид азота: коэффициент инфляции"},
             Pair::Part::Both},
        Pair{"ResortZone",
             Side{},
             withAir({{0, 2}, {1, 1}}, "click Form4.CheckBox8\n"),
             {"Оксид азота: курортная зона", "Оксид серы: курортная зона"},
             Pair::Part::Rest},
        Pair{"OnlyInThisOne",
             Side{},
             waterToo(),
             {"Взвешенные вещества: только в «2026.ecofee»"},
             Pair::Part::Amount},
        Pair{"OnlyInTheOther",
             withAir({{0, 2}, {1, 1}, {2, 1}}),
             Side{},
             {"Оксид углерода: только в «2025.ecofee»"},
             Pair::Part::Amount},
        Pair{"ItselfListsNothing", Side{}, Side{}, {}, Pair::Part::Both}),
    [](const ::testing::TestParamInfo<Pair>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Seventeen substances, each grown by a tenth of a tonne more than the one before: the
// fifteen largest changes get bars, the two smallest share "прочие".
TEST(ComparisonView, LeadsWithTheTotalAndBarsTheLargestChanges) {
  Side before;
  Side after;
  // The defaults must go first, or substances 0 and 1 would be in the lists twice.
  before.rates.clear();
  before.air.clear();
  after.air.clear();
  for (int i = 0; i < 17; ++i) {
    before.rates.push_back({i, 0, 10, 0});
    before.air.emplace_back(i, 1);
    // Growth runs from 0.1 t for index 0 to 1.7 t for index 16, so at equal rates the rows come
    // out in reverse order of index.
    after.air.emplace_back(i, 1 + 0.1 * (i + 1));
  }
  after.rates = before.rates;
  const payment::FeeLedger other = ledgerOf(before);
  const payment::FeeLedger now = ledgerOf(after);
  const payment::Comparison c = payment::compare({&other, "2025.ecofee"}, {&now, "2026.ecofee"});
  const payment::ComparisonView view = payment::comparisonView(c);
  EXPECT_EQ(view.title, "Сравнение с «2025.ecofee»");
  EXPECT_EQ(view.headers[2], "Количество, «2025.ecofee»");
  EXPECT_EQ(view.headers[3], "Количество, «2026.ecofee»");
  // One line for the total and 17 for the substances.
  ASSERT_EQ(view.lines.size(), 18U);
  EXPECT_EQ(view.lines[0].cells[0].text, "Итого");
  EXPECT_EQ(view.lines[0].cells[7].text, payment::numberText(c.change, 2));
  EXPECT_EQ(view.lines[1].row, 0);
  EXPECT_EQ(view.lines[1].cells[1].text, std::string(core::SubstanceCatalogue[16]));  // the largest
  // The difference in amount, 2.7 - 1 = 1.7 t, with six decimals and a decimal comma.
  EXPECT_EQ(view.lines[1].cells[4].text, "1,700000");
  ASSERT_EQ(view.bars.size(), 16U);
  EXPECT_EQ(view.bars[0].label, std::string(core::SubstanceCatalogue[16]) + " — воздух");
  EXPECT_EQ(view.bars.back().label, "прочие");
  // Row numbers count from 0: 15 and 16 are the substances that grew by 0.2 t and 0.1 t. The
  // shared bar keeps both numbers and carries the sum of their changes.
  EXPECT_EQ(view.bars.back().rows, (std::vector<std::size_t>{15, 16}));
  EXPECT_DOUBLE_EQ(view.bars.back().change, c.rows[15].change + c.rows[16].change);
}

}  // namespace
