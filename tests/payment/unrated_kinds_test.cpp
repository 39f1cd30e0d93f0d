#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PaymentHarness.h"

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

}  // namespace
