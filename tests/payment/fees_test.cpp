// The fees as the reports charge them, row by row, in roubles rounded to kopecks.
#include "payment/Fees.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The report coefficient as the payment window's edits give it.
struct Coefficient {
  double inflation;
  double ecological;
  bool resortZone;
  core::Ext k() const { return payment::reportCoefficient(inflation, ecological, resortZone); }
};
constexpr Coefficient kUsual{1.2, 1.6, false};  // K = 1.92
constexpr Coefficient kResort{1.2, 1.6, true};  // K = 3.84
constexpr Coefficient kOne{1, 1, false};

template <class Case>
std::string rowName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

struct Tiered {
  const char* name;
  double amount, permitted, agreed, rate;  // tonnes per year; roubles per tonne
  Coefficient coefficient;
  double withinNorms, withinLimit, overLimit;
};

class TieredFee : public ::testing::TestWithParam<Tiered> {};

TEST_P(TieredFee, SplitsTheAmountAtBothLimits) {
  const Tiered& c = GetParam();
  const payment::TieredFee fee =
      payment::tieredFee(c.amount, c.permitted, c.agreed, c.rate, c.coefficient.k());
  EXPECT_EQ(fee.withinNorms, c.withinNorms);
  EXPECT_EQ(fee.withinLimit, c.withinLimit);
  EXPECT_EQ(fee.overLimit, c.overLimit);
  EXPECT_EQ(fee.total(), c.withinNorms + c.withinLimit + c.overLimit);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, TieredFee, ::testing::Values(
    //      name                 M       P    V    R    K        norm   lim   over
    Tiered{"NoLimits",           1,      0,   0,   10,  kUsual,  0,     0,    480},
    Tiered{"AtBothLimits",       1,      1,   1,   10,  kUsual,  19.2,  0,    0},
    Tiered{"BetweenTheLimits",   1,      0.4, 0.6, 10,  kUsual,  7.68,  19.2, 192},
    Tiered{"ResortZone",         1,      0.4, 0.6, 10,  kResort, 15.36, 38.4, 384},
    Tiered{"AgreedBelow",        1,      0.6, 0.4, 10,  kUsual,  7.68,  0,    288},
    Tiered{"AgreedOnly",         1,      0,   0.5, 10,  kUsual,  0,     48,   240},
    Tiered{"BelowBoth",          0.3,    0.4, 0.6, 10,  kUsual,  5.76,  0,    0},
    Tiered{"FiveAndTwentyFive",  2,      0,   1,   3,   kOne,    0,     15,   75},
    Tiered{"NoAmount",           0,      0.4, 0.6, 10,  kUsual,  0,     0,    0},
    Tiered{"NoRate",             1,      0,   0,   0,   kUsual,  0,     0,    0},
    // each payment is rounded to kopecks, halves up
    Tiered{"HalfAKopeckUp",      0.125,  1,   1,   1,   kOne,    0.13,  0,    0},
    Tiered{"KopecksOfEachTier",  1.0013, 0.5, 1,   1,   kOne,    0.5,   2.5,  0.03}
), rowName<Tiered>);
// clang-format on

struct Placement {
  const char* name;
  double amount, limit, rate;  // tonnes per year; roubles per tonne
  Coefficient coefficient;
  double within, over;
};

class PlacementFee : public ::testing::TestWithParam<Placement> {};

TEST_P(PlacementFee, ChargesFiveTimesTheRateBeyondTheLimit) {
  const Placement& c = GetParam();
  const payment::PlacementFee fee =
      payment::placementFee(c.amount, c.limit, c.rate, c.coefficient.k());
  EXPECT_EQ(fee.within, c.within);
  EXPECT_EQ(fee.over, c.over);
  EXPECT_EQ(fee.total(), c.within + c.over);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, PlacementFee, ::testing::Values(
    //         name           M      L  R   K        within over
    Placement{"NoLimit",      3,     0, 10, kUsual,  0,     288},
    Placement{"AboveLimit",   3,     2, 10, kUsual,  38.4,  96},
    Placement{"AtTheLimit",   2,     2, 10, kUsual,  38.4,  0},
    Placement{"BelowLimit",   1,     2, 10, kUsual,  19.2,  0},
    Placement{"ResortZone",   3,     2, 10, kResort, 76.8,  192},
    Placement{"HalfAKopeck",  0.005, 1, 1,  kOne,    0.01,  0}
), rowName<Placement>);
// clang-format on

struct HalfYears {
  const char* name;
  payment::HalfYear first;   // cubic metres, roubles per cubic metre
  payment::HalfYear second;  // tonnes, roubles per tonne
  Coefficient coefficient;
  double within, over;
};

class HalfYearPlacementFee : public ::testing::TestWithParam<HalfYears> {};

TEST_P(HalfYearPlacementFee, AddsTheSecondHalfToTheFirst) {
  const HalfYears& c = GetParam();
  const payment::PlacementFee fee =
      payment::halfYearPlacementFee(c.first, c.second, c.coefficient.k());
  EXPECT_EQ(fee.within, c.within);
  EXPECT_EQ(fee.over, c.over);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, HalfYearPlacementFee, ::testing::Values(
    //         name                     {M1, L1, R1}     {M2, L2, R2}   K       within over
    HalfYears{"FirstWithinSecondOver",  {10, 20, 1000},  {2, 1, 1500},  kUsual, 22080, 14400},
    HalfYears{"BothOver",               {4, 1, 10},      {3, 1, 20},    kOne,   30,    350},
    HalfYears{"FirstOverSecondWithin",  {4, 1, 10},      {1, 3, 20},    kOne,   30,    150},
    HalfYears{"SecondOnly",             {0, 0, 10},      {0.5, 0, 300}, kUsual, 0,     1440},
    HalfYears{"FirstOnly",              {2, 0, 100},     {0, 0, 300},   kOne,   0,     1000},
    // the halves are added unrounded; only their sum is rounded to kopecks
    HalfYears{"RoundedOnceForBoth",     {0.004, 1, 1},   {0.004, 1, 1}, kOne,   0.01,  0}
), rowName<HalfYears>);
// clang-format on

struct Mobile {
  const char* name;
  double fuel, rate;  // tonnes or cubic metres; roubles per tonne or cubic metre
  Coefficient coefficient;
  bool controlled;
  double permissible, excess;
};

class MobileFee : public ::testing::TestWithParam<Mobile> {};

TEST_P(MobileFee, ChargesFiveTimesTheRateWithoutControl) {
  const Mobile& c = GetParam();
  const payment::MobileFee fee =
      payment::mobileFee(c.fuel, c.rate, c.coefficient.k(), c.controlled);
  EXPECT_EQ(fee.permissible, c.permissible);
  EXPECT_EQ(fee.excess, c.excess);
  EXPECT_EQ(fee.total(), c.permissible + c.excess);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, MobileFee, ::testing::Values(
    //     name             fuel   R    K        control perm  excess
    Mobile{"Controlled",    10,    2.5, kUsual,  true,   48,   0},
    Mobile{"NotControlled", 20,    2.5, kUsual,  false,  0,    480},
    Mobile{"ResortZone",    10,    2.5, kResort, true,   96,   0},
    Mobile{"NoFuel",        0,     2.5, kUsual,  false,  0,    0},
    Mobile{"HalfAKopeck",   0.125, 1,   kOne,    true,   0.13, 0}
), rowName<Mobile>);
// clang-format on

// A report's sums add the rows' rounded payments one by one.
TEST(FeeSums, AddTheRowsTierByTier) {
  payment::TieredFee sums;
  sums += payment::TieredFee{0.1, 0.2, 0.3};
  sums += payment::TieredFee{1, 2, 3};
  EXPECT_EQ(sums.withinNorms, 1.1);
  EXPECT_EQ(sums.withinLimit, 2.2);
  EXPECT_EQ(sums.overLimit, 3.3);
  payment::PlacementFee waste;
  waste += payment::PlacementFee{22080, 14400};
  waste += payment::PlacementFee{38.4, 96};
  EXPECT_EQ(waste.within, 22118.4);
  EXPECT_EQ(waste.over, 14496);
  EXPECT_EQ(waste.total(), 36614.4);
}

}  // namespace
