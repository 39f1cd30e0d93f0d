#pragma once
// Filling station: the vapours of each product received and dispensed, in tonnes of
// pollutant per tonne of product, and the product's density for quantities in cubic
// metres.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::azs {

using enum core::Substance;

struct Factor {
  core::Substance substance;
  long double perTonne;  // t of pollutant per t of product
};

struct FillingStationFuel {
  std::string_view name;
  long double Density;              // t/m3
  std::span<const Factor> Factors;  // every substance not listed: 0
};

inline constexpr auto kPetrol = std::to_array<Factor>({
    {Toluene, 0.000014L},
    {Xylene, 0.0000015L},
    {AlkanesC1C5, 0.00073L},
    {AlkanesC6C10, 0.00018L},
    {Amylenes, 0.000025L},
    {Benzene, 0.000019L},
    {Ethylbenzene, 0.00000048L},
});
static_assert(kPetrol.size() == 7);

inline constexpr auto kDiesel = std::to_array<Factor>({
    {HydrogenSulphide, 0.000000062L},
    {AlkanesC12C19, 0.0000046L},
    {AromaticHydrocarbons, 0.00000006L},
});
static_assert(kDiesel.size() == 3);

inline constexpr auto kMineralOil = std::to_array<Factor>({
    {OilVapour, 0.000005L},
});
static_assert(kMineralOil.size() == 1);

// The products, in the order of the list.
inline constexpr auto FillingStationFuels = std::to_array<FillingStationFuel>({
    {"Бензин", 0.73L, kPetrol},
    {"Дизельное топливо", 0.84L, kDiesel},
    {"Минеральное масло", 0.9L, kMineralOil},
});
static_assert(FillingStationFuels.size() == 3);

static_assert(std::ranges::all_of(FillingStationFuels, [](const FillingStationFuel& f) {
  return core::allOfKind(f.Factors, core::SubstanceKind::AirPollutant, &Factor::substance);
}));

}  // namespace sources::azs
