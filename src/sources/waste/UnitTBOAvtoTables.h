#pragma once
// The fixed tables of the vehicle fleet's waste: the vehicle kinds, their norms and the
// wastes whose actual mass can be typed instead.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::tboavto {

using enum core::Substance;

// The vehicle kinds of ComboBox22, in list order; each norm row has one column per kind.
inline constexpr auto kVehicles = std::to_array<std::string_view>({
    "Легковые",
    "Грузовые на бензине",
    "Грузовые на дизельном топливе",
    "Автобус на бензине",
    "Автобус на дизельном топливе",
});
static_assert(kVehicles.size() == 5);
inline constexpr std::size_t kVehicleCount = kVehicles.size();

enum class Basis {
  Mileage,      // norm × thousands of km × 0.001 gives tonnes
  WashMileage,  // the same, only where the fleet has a vehicle wash
  Fuel,         // norm × litres of fuel gives tonnes
};

struct Norm {
  core::Substance waste;
  std::string_view name;  // the catalogue's name of the waste
  Basis basis;
  std::array<long double, kVehicleCount> byVehicle;
};

// The norms of the yearly waste per vehicle kind, in the order they are computed.
inline constexpr auto kNorms = std::to_array<Norm>({
    // clang-format off
    {OilyRags,         "Промасленная ветошь",                Basis::Mileage,     {0.105L, 0.218L, 0.218L, 0.3L, 0.3L}},
    {WornTyres,        "Шины изношенные",                    Basis::Mileage,     {0.37L, 1.91L, 1.91L, 1.73L, 1.73L}},
    {FerrousScrap,     "Лом черных металлов",                Basis::Mileage,     {0.8L, 2.02L, 2.02L, 2.63L, 2.63L}},
    {NonFerrousScrap,  "Лом цветных металлов",               Basis::Mileage,     {0.019L, 0.055L, 0.055L, 0.077L, 0.077L}},
    {SpentElectrolyte, "Отработанный электролит",            Basis::Mileage,     {0.762L, 3.429L, 3.429L, 1.1938L, 1.1938L}},
    {LeadScrap,        "Лом свинца",                         Basis::Mileage,     {0.094L, 0.418L, 0.418L, 0.131L, 0.131L}},
    {WashSludge,       "Ил из отстойника мойки",             Basis::WashMileage, {0.087L, 0.299L, 0.299L, 0.173L, 0.173L}},
    {SpentMotorOil,    "Масла отработанные моторные",        Basis::Fuel,        {5.04e-6L, 6.39e-6L, 6.93e-6L, 6.57e-6L, 7.65e-6L}},
    {SpentGearOil,     "Масла отработанные трансмиссионные", Basis::Fuel,        {1.8e-7L, 3.6e-7L, 4.5e-7L, 2.7e-7L, 5.4e-7L}},
    // clang-format on
});
static_assert(kNorms.size() == 9);

// Norms of the spent air and oil filters per thousand km. They are kept with the others
// but not computed: filters are recorded by their actual mass (kActualMass below), so
// a norm for them as well would count the same filters twice.
inline constexpr auto kFilterNorms = std::to_array<Norm>({
    // clang-format off
    {SpentAirFilters,  "Отработанные  воздушные фильтра", Basis::Mileage, {0.04L, 0.06L, 0.06L, 0.04L, 0.04L}},
    {SpentOilFilters,  "Отработанные масляные фильтра",   Basis::Mileage, {0.02L, 0.03L, 0.03L, 0.03L, 0.03L}},
    // clang-format on
});
static_assert(kFilterNorms.size() == 2);

// The wastes whose actual mass (tonnes) can be typed, in ascending catalogue order; the
// list ComboBox25 shows their catalogue names.
inline constexpr auto kActualMass =
    std::to_array({OilyRags, FerrousScrap, NonFerrousScrap, SpentAirFilters, SpentOilFilters,
                   SpentMotorOil, SpentGearOil, SpentBatteriesWithElectrolyte, SpentTyres});
static_assert(kActualMass.size() == 9);

static_assert(core::allOfKind(kNorms, core::SubstanceKind::Waste, &Norm::waste) &&
              core::allOfKind(kFilterNorms, core::SubstanceKind::Waste, &Norm::waste) &&
              core::allOfKind(kActualMass, core::SubstanceKind::Waste));
static_assert(core::namedAsInCatalogue(kNorms, &Norm::waste, &Norm::name) &&
              core::namedAsInCatalogue(kFilterNorms, &Norm::waste, &Norm::name));
static_assert(std::ranges::is_sorted(kActualMass) &&
              std::ranges::adjacent_find(kActualMass) == kActualMass.end());

}  // namespace sources::tboavto
