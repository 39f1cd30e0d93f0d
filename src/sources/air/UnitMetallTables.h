#pragma once
// Emission rates of metal-machining machines by kind of machine and wheel diameter.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::metall {

using enum core::Substance;

// The rates of one machine, grams per second, in the order of its kind's substances.
struct Wheel {
  std::string_view name;  // diameter, millimetres; empty for a kind without diameters
  std::array<long double, 2> rates;
};

struct MachiningKind {
  std::string_view name;
  bool hasDiameters;
  std::span<const core::Substance> substances;  // what the rates give off, in their order
  std::span<const Wheel> wheels;
};

// What each kind of machine gives off, in the order of its rates.
inline constexpr auto kGrindingDust = std::to_array({AbrasiveDust, WhiteCorundum});
// The suspended matter is the air entry of that name.
inline constexpr auto kSharpeningDust = std::to_array({WhiteCorundum, SuspendedMatterInAir});
inline constexpr auto kDiamondDust = std::to_array({WhiteCorundum, SilicaDustOver70});
inline constexpr auto kIronDust = std::to_array({CastIronDust});
inline constexpr auto kCorundum = std::to_array({WhiteCorundum});

inline constexpr auto kCylindricalGrinding = std::to_array<Wheel>({
    {"100", {0.01L, 0.018L}},
    {"150", {0.013L, 0.02L}},
    {"300", {0.017L, 0.026L}},
});
inline constexpr auto kSurfaceGrinding = std::to_array<Wheel>({
    {"175", {0.014L, 0.022L}},
    {"250", {0.016L, 0.026L}},
    {"350", {0.02L, 0.03L}},
});
inline constexpr auto kSharpening = std::to_array<Wheel>({
    {"100", {0.004L, 0.006L}},
    {"150", {0.006L, 0.008L}},
    {"200", {0.008L, 0.012L}},
    {"250", {0.011L, 0.016L}},
    {"300", {0.013L, 0.021L}},
});
inline constexpr auto kDiamondSharpening = std::to_array<Wheel>({
    {"100", {0.005L, 0.002L}},
    {"150", {0.007L, 0.003L}},
    {"200", {0.011L, 0.005L}},
    {"250", {0.014L, 0.006L}},
});
inline constexpr auto kTurning = std::to_array<Wheel>({{"", {0.0063L}}});
inline constexpr auto kLongitudinalTurning = std::to_array<Wheel>({{"", {0.00181L}}});
inline constexpr auto kDrilling = std::to_array<Wheel>({{"", {0.007L}}});

inline constexpr auto MachiningKinds = std::to_array<MachiningKind>({
    {"Круглошлифовальный станок", true, kGrindingDust, kCylindricalGrinding},
    {"Плоскошлифовальный станок", true, kGrindingDust, kSurfaceGrinding},
    {"Заточной станок", true, kSharpeningDust, kSharpening},
    {"Заточной станок с алмазным кругом", true, kDiamondDust, kDiamondSharpening},
    {"Токарный станок/Автоматы малых и средних размеров", false, kIronDust, kTurning},
    {"Токарный одношпиндельный автомат продольного точения", false, kIronDust,
     kLongitudinalTurning},
    {"Сверлильный станок", false, kCorundum, kDrilling},
});
static_assert(MachiningKinds.size() == 7);

// A kind without diameters has one unnamed wheel; no kind has more rates than substances.
constexpr bool wellFormed(const MachiningKind& kind) {
  if (!kind.hasDiameters && (kind.wheels.size() != 1 || !kind.wheels[0].name.empty())) return false;
  for (const Wheel& wheel : kind.wheels) {
    for (std::size_t k = kind.substances.size(); k < wheel.rates.size(); ++k) {
      if (wheel.rates[k] != 0) return false;
    }
  }
  return kind.substances.size() <= Wheel{}.rates.size();
}
static_assert(std::ranges::all_of(MachiningKinds, wellFormed));
static_assert(std::ranges::all_of(MachiningKinds, [](const MachiningKind& kind) {
  return core::allOfKind(kind.substances, core::SubstanceKind::AirPollutant);
}));
static_assert(kCylindricalGrinding.size() == 3 && kSurfaceGrinding.size() == 3 &&
              kSharpening.size() == 5 && kDiamondSharpening.size() == 4);

}  // namespace sources::metall
