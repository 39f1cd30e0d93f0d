#pragma once
// The kinds of activity whose solid household waste TTBOVid estimates.

#include <array>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::tbovid {

// The enterprise's own waste is counted in yearly tonnes at "ТБО пром."; that of every
// other kind of activity by half-years at "ТБО".
inline constexpr core::Substance kEnterpriseWaste = core::Substance::IndustrialHouseholdWaste;
inline constexpr core::Substance kHouseholdWaste = core::Substance::HouseholdWaste;
static_assert(core::kindOf(kEnterpriseWaste) == core::SubstanceKind::Waste &&
              core::kindOf(kHouseholdWaste) == core::SubstanceKind::Waste);

// One kind of activity: its yearly accumulation norms per unit (person, child, pupil,
// bed, seat or square metre of trading floor), by volume for the cubic-metre amounts and
// by mass in kilograms for the tonne amounts; the divisor that turns the working days
// into a share of the year; the caption of the amount edit in norm mode, leading blanks
// included; and whether the kind is the enterprise itself, whose waste is yearly.
struct ActivityKind {
  std::string_view name;
  long double volumeNorm;
  long double massNorm;
  long double divisor;
  std::string_view amountLabel;
  bool enterprise;
};

// Shops and markets divide by 356 days, not 365.
// clang-format off
inline constexpr auto kKinds = std::to_array<ActivityKind>({
    {"Учреждение, предприятие",            0.2L,  40.0L, 250.0L, "          Количество человек:", true},
    {"Детский сад, ясли",                  0.4L,  95.0L, 250.0L, "              Количество детей:", false},
    {"Школа, техникум, институт",          0.12L, 24.0L, 250.0L, "        Количество учащихся:", false},
    {"Больница",                           0.7L, 230.0L, 250.0L, "    Количество койко-мест:", false},
    {"Продовольственный магазин",          0.8L, 160.0L, 356.0L, "             Торговая площадь:                    кв.м", false},
    {"Промтоварный магазин",               0.5L,  80.0L, 356.0L, "             Торговая площадь:                    кв.м", false},
    {"Рынок",                              0.6L, 100.0L, 356.0L, "             Торговая площадь:                    кв.м", false},
    {"Гостиница",                          0.7L, 120.0L, 250.0L, "                 Количество мест:", false},
    {"Театр, кинотеатр",                   0.2L,  30.0L, 250.0L, "                Количество мест:", false},
    {"Санатории, пансионаты, дома отдыха", 1.0L, 250.0L, 250.0L, "                Количество мест:", false},
});
// clang-format on
static_assert(kKinds.size() == 10);

}  // namespace sources::tbovid
