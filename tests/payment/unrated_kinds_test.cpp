#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaymentHarness.h"
#include "payment/FeeStructure.h"

namespace {

using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

// One amount at the edge of a range of the catalogue, with nothing to rate it: the
// payment window names it under the medium that its kind belongs to, or not at all for
// the kinds of vehicles, which no report charges.
struct EdgeCase {
  const char* label;
  std::size_t index;
  bool halfYear;  // the amount in the first half-year's waste instead of the yearly total
  Strings expected;
};

class UnratedByKind : public testing::TestWithParam<EdgeCase> {};

TEST_P(UnratedByKind, NamedUnderTheMediumOfItsKind) {
  const EdgeCase& c = GetParam();
  // A rate for an index that the case never emits, so that the rate file is not empty.
  PaymentHarness p({{0, 0, 35, 0}});
  p.open([&c](core::Totals& t) { (c.halfYear ? t.WasteHalf1 : t.Main)[c.index] = 1; });
  EXPECT_EQ(p.form4().Memo1.lines(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, UnratedByKind,
    testing::Values(
        EdgeCase{"first_air", 1, false, {"Воздух: Оксид серы"}},
        EdgeCase{"last_air", 62, false, {"Воздух: Серная кислота"}},
        EdgeCase{"first_waste", 63, false, {"Отходы: ТБО"}},
        EdgeCase{"last_waste", 85, false, {"Отходы: Масла отработанные трансмиссионные"}},
        EdgeCase{"first_vehicle", 86, false, {}}, EdgeCase{"last_vehicle", 90, false, {}},
        EdgeCase{"first_fuel", 91, false, {"Передвижные источники: Керосин"}},
        EdgeCase{"last_fuel", 96, false, {"Передвижные источники: Сжатый природный газ"}},
        EdgeCase{"first_water", 97, false, {"Вода: Взвешенные вещества"}},
        EdgeCase{"last_water", 115, false, {"Вода: Фенолы"}},
        EdgeCase{"combustion_air", 116, false, {"Воздух: Углеводород черный (сажа)"}},
        EdgeCase{"last_combustion_air", 118, false, {"Воздух: Взвешенные вещества"}},
        EdgeCase{"further_waste", 119, false, {"Отходы: ТБО пром."}},
        EdgeCase{"last_waste_by_half_year", 128, true, {"Отходы: Строительные отходы"}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.label); });

std::string named(std::size_t index) {
  return std::string(core::SubstanceCatalogue[index]);
}

// The ledger lists what no rate charges with its amount and unit, in the order of the
// payment window's note, which reads the same list, as does the structure of the fee.
TEST(UnratedList, GivesEachSubstanceItsAmountInItsUnit) {
  PaymentHarness p({{0, 0, 35, 0}});
  p.open([](core::Totals& t) {
    t.Main[0] = 1;  // rated: not listed
    t.Main[1] = 1.5;
    t.Runoff[104] = 0.2;  // a runoff row without a rate: listed once
    t.Main[63] = 3;       // placed by the year and by half-years
    t.WasteHalf2[63] = 0.5;
    t.WasteHalf1[128] = 2;  // cubic metres
    t.WasteHalf2[128] = 1;  // tonnes
    t.Main[96] = 4;
  });
  const payment::FeeLedger ledger = p.form4().feeLedger();
  Strings lines;
  Strings amounts;
  for (const payment::UnratedSubstance& s : ledger.unrated) {
    lines.push_back(s.line());
    amounts.push_back(s.amountText());
  }
  EXPECT_EQ(lines, p.form4().Memo1.lines());
  EXPECT_EQ(amounts, (Strings{
                         named(1) + " — 1,500000 т",
                         named(104) + " — 0,200000 т",
                         named(63) + " — 3,000000 т, I пол. 0,000000 куб.м, II пол. 0,500000 т",
                         named(128) + " — I пол. 2,000000 куб.м, II пол. 1,000000 т",
                         named(96) + " — 4,000000 т (куб.м)",
                     }));
  ASSERT_EQ(ledger.unrated.size(), 5U);
  EXPECT_EQ(ledger.unrated[1].medium, "Неорганизованный сброс");
  const auto& runoff = ledger.report(payment::SummaryRow::Runoff)->tables.front().rows;
  ASSERT_EQ(runoff.size(), 1U);
  EXPECT_EQ(runoff.front().category, -1);

  Strings structure;
  for (const std::string& line : lines)
    structure.push_back(line + " — " + "плата не начислена: нет ставки");
  EXPECT_EQ(payment::feeStructure(ledger).unrated, structure);
}

TEST(UnratedList, IsEmptyWhenEveryAmountIsRated) {
  PaymentHarness p({{0, 0, 35, 0}});
  p.open([](core::Totals& t) { t.Main[0] = 1; });
  EXPECT_TRUE(p.form4().feeLedger().unrated.empty());
}

}  // namespace
