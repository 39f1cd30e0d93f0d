#pragma once
// The heating boilers: each type of boiler with the fuels it burns and the unit in which
// the yearly amount of a fuel is typed.

#include <array>
#include <span>
#include <string_view>

namespace sources::toplivo {

// Which set of emission formulas a fuel takes; wood and coal burn alike in both types.
enum class Burn { Gas, Wood, Coal, FuelOil };

struct Fuel {
  std::string_view name;
  std::string_view unit;  // shown beside the amount and repeated in the log
  Burn burn;
};

struct BoilerType {
  std::string_view name;
  std::span<const Fuel> fuels;
};

inline constexpr auto kWaterHeaterFuels = std::to_array<Fuel>({
    {"ГАЗ", "тыс. метров куб.", Burn::Gas},
    {"ДРОВА", "метров куб.", Burn::Wood},
    {"УГОЛЬ", "т", Burn::Coal},
    {"МАЗУТ", "т", Burn::FuelOil},
});
static_assert(kWaterHeaterFuels.size() == 4);

inline constexpr auto kStoveFuels = std::to_array<Fuel>({
    {"ДРОВА", "метров куб.", Burn::Wood},
    {"УГОЛЬ", "т", Burn::Coal},
});
static_assert(kStoveFuels.size() == 2);

inline constexpr auto BoilerTypes = std::to_array<BoilerType>({
    {"ВОДОГРЕЙНЫЙ", kWaterHeaterFuels},
    {"ПЕЧЬ", kStoveFuels},
});
static_assert(BoilerTypes.size() == 2);

}  // namespace sources::toplivo
