#pragma once
// Filling station: the vapours of each product received and dispensed, in tonnes of
// pollutant per tonne of product, and the product's density for quantities in cubic
// metres.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace sources::azs {

struct Factor {
  std::size_t substance;  // catalogue index
  long double perTonne;   // t of pollutant per t of product
};

struct FillingStationFuel {
  std::string_view name;
  long double Density;              // t/m3
  std::span<const Factor> Factors;  // every substance not listed: 0
};

inline constexpr std::array<Factor, 7> kPetrol = {{
    {11, 0.000014L},    // Толуол
    {13, 0.0000015L},   // Ксилол
    {34, 0.00073L},     // Смесь углеводородов предельных C1-C5
    {35, 0.00018L},     // Смесь углеводородов предельных C6-C1O
    {36, 0.000025L},    // Амилены
    {37, 0.000019L},    // Бензол
    {38, 0.00000048L},  // Этибензол
}};
static_assert(kPetrol.size() == 7);

inline constexpr std::array<Factor, 3> kDiesel = {{
    {26, 0.000000062L},  // Сероводород
    {39, 0.0000046L},    // Углеводороды предельные C12-C19
    {40, 0.00000006L},  // Ароматические углеводороды по кислороду
}};
static_assert(kDiesel.size() == 3);

inline constexpr std::array<Factor, 1> kMineralOil = {{
    {41, 0.000005L},  // Пары масел
}};
static_assert(kMineralOil.size() == 1);

// The products, in the order of the list.
inline constexpr std::array<FillingStationFuel, 3> FillingStationFuels = {{
    {"Бензин", 0.73L, kPetrol},
    {"Дизельное топливо", 0.84L, kDiesel},
    {"Минеральное масло", 0.9L, kMineralOil},
}};
static_assert(FillingStationFuels.size() == 3);

}  // namespace sources::azs
