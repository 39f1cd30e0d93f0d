#pragma once
// The fixed tables of the vehicle fleet's waste: the vehicle kinds, their norms and the
// wastes whose actual mass can be typed instead.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::tboavto {

inline constexpr std::size_t kVehicleCount = 5;

// The vehicle kinds of ComboBox22, in list order; each norm row has one column per kind.
inline constexpr std::array<std::string_view, kVehicleCount> kVehicles = {
    "Легковые",           "Грузовые на бензине",          "Грузовые на дизельном топливе",
    "Автобус на бензине", "Автобус на дизельном топливе",
};
static_assert(kVehicles.size() == 5);

enum class Basis {
  Mileage,      // norm × thousands of km × 0.001 gives tonnes
  WashMileage,  // the same, only where the fleet has a vehicle wash
  Fuel,         // norm × litres of fuel gives tonnes
};

struct Norm {
  std::size_t index;
  std::string_view waste;  // the catalogue's name at `index`
  Basis basis;
  std::array<long double, kVehicleCount> byVehicle;
};

// The norms of the yearly waste per vehicle kind, in the order they are computed.
inline constexpr std::array<Norm, 9> kNorms = {{
    // clang-format off
    {75, "Промасленная ветошь",                Basis::Mileage,     {0.105L, 0.218L, 0.218L, 0.3L, 0.3L}},
    {76, "Шины изношенные",                    Basis::Mileage,     {0.37L, 1.91L, 1.91L, 1.73L, 1.73L}},
    {77, "Лом черных металлов",                Basis::Mileage,     {0.8L, 2.02L, 2.02L, 2.63L, 2.63L}},
    {78, "Лом цветных металлов",               Basis::Mileage,     {0.019L, 0.055L, 0.055L, 0.077L, 0.077L}},
    {79, "Отработанный электролит",            Basis::Mileage,     {0.762L, 3.429L, 3.429L, 1.1938L, 1.1938L}},
    {80, "Лом свинца",                         Basis::Mileage,     {0.094L, 0.418L, 0.418L, 0.131L, 0.131L}},
    {83, "Ил из отстойника мойки",             Basis::WashMileage, {0.087L, 0.299L, 0.299L, 0.173L, 0.173L}},
    {84, "Масла отработанные моторные",        Basis::Fuel,        {5.04e-6L, 6.39e-6L, 6.93e-6L, 6.57e-6L, 7.65e-6L}},
    {85, "Масла отработанные трансмиссионные", Basis::Fuel,        {1.8e-7L, 3.6e-7L, 4.5e-7L, 2.7e-7L, 5.4e-7L}},
    // clang-format on
}};
static_assert(kNorms.size() == 9);

// Norms of the spent air and oil filters per thousand km. They are kept with the others
// but not computed: filters are recorded by their actual mass (kActualMass below), so
// a norm for them as well would count the same filters twice.
inline constexpr std::array<Norm, 2> kFilterNorms = {{
    // clang-format off
    {81, "Отработанные  воздушные фильтра", Basis::Mileage, {0.04L, 0.06L, 0.06L, 0.04L, 0.04L}},
    {82, "Отработанные масляные фильтра",   Basis::Mileage, {0.02L, 0.03L, 0.03L, 0.03L, 0.03L}},
    // clang-format on
}};
static_assert(kFilterNorms.size() == 2);

// The wastes whose actual mass (tonnes) can be typed, in ascending catalogue order; the
// list ComboBox25 shows their catalogue names.
inline constexpr std::array<std::size_t, 9> kActualMass = {75, 77, 78, 81, 82, 84, 85, 126, 127};
static_assert(kActualMass.size() == 9);

template <std::size_t N>
constexpr bool matchCatalogue(const std::array<Norm, N>& rows) {
  return std::all_of(rows.begin(), rows.end(), [](const Norm& row) {
    return core::SubstanceCatalogue[row.index] == row.waste;
  });
}
static_assert(matchCatalogue(kNorms) && matchCatalogue(kFilterNorms));

constexpr bool ascending(const std::array<std::size_t, 9>& indices) {
  for (std::size_t k = 1; k < indices.size(); ++k) {
    if (indices[k - 1] >= indices[k]) return false;
  }
  return true;
}
static_assert(ascending(kActualMass));

}  // namespace sources::tboavto
