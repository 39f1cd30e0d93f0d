#pragma once
// Emission factors of stationary diesel plants by group of plant.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::dizel {

using enum core::Substance;

// The pollutants of the factor columns: nitrogen oxides (all of them; 0.93 of the factor
// is taken), carbon monoxide, benzopyrene, hydrocarbons, soot, sulphur dioxide,
// formaldehyde.
inline constexpr auto kDieselSubstances = std::to_array<core::Substance>(
    {NitrogenOxide, CarbonMonoxide, Benzopyrene, Hydrocarbons, Soot, SulphurDioxide, Formaldehyde});
static_assert(kDieselSubstances.size() == 7);
static_assert(core::allOfKind(kDieselSubstances, core::SubstanceKind::AirPollutant));
// The column of the nitrogen oxides, of which only the monoxide's share is counted.
inline constexpr std::size_t kNitrogenOxides = 0;
static_assert(kDieselSubstances[kNitrogenOxides] == NitrogenOxide);

// Kilograms of pollutant per tonne of fuel, in the order of kDieselSubstances.
using DieselFactors = std::array<long double, kDieselSubstances.size()>;

struct DieselGroup {
  std::string_view name;
  // [0] before capital repair, [1] after it.
  std::array<DieselFactors, 2> states;
};

// Groups of plant "А" to "Г".
// clang-format off
inline constexpr auto DieselGroups = std::to_array<DieselGroup>({
    //         NOx    CO     benzopyr.  hydroc. soot  SO2   formald.
    {"А", {{{43.0L, 30.0L, 0.000055L, 15.0L, 3.0L,  4.5L, 0.6L},     // before capital repair
            {41.0L, 36.0L, 0.000069L, 18.8L, 3.75L, 4.6L, 0.7L}}}},  // after it
    {"Б", {{{40.0L, 26.0L, 0.000055L, 12.0L, 2.0L,  5.0L, 0.5L},
            {38.0L, 31.0L, 0.000063L, 15.0L, 2.5L,  5.1L, 0.6L}}}},
    {"В", {{{35.0L, 22.0L, 0.000045L, 10.0L, 1.5L,  6.0L, 0.4L},
            {33.0L, 26.0L, 0.000056L, 12.5L, 1.9L,  6.1L, 0.5L}}}},
    {"Г", {{{45.0L, 30.0L, 0.000055L, 15.0L, 2.5L,  5.0L, 0.6L},
            {43.0L, 36.0L, 0.000069L, 18.8L, 3.15L, 5.1L, 0.76L}}}},
});
// clang-format on
static_assert(DieselGroups.size() == 4);

}  // namespace sources::dizel
