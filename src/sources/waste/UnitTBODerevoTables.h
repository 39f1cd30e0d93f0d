#pragma once
// The woodworking materials whose waste TTBODerevo estimates.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace sources::tboderevo {

// A kind of waste as a share of the raw material processed, at its catalogue index.
struct WasteShare {
  std::size_t index;
  long double share;
};

// A material and the shares of waste it leaves; every other cell of its vector is zero.
struct Material {
  std::string_view name;
  std::span<const WasteShare> shares;
};

// "Обрезки пиломатериалов", "Опилки, стружка".
inline constexpr std::array<WasteShare, 2> kTimberShares = {{{64, 0.25L}, {65, 0.22L}}};
// "Крупные обрезки", "Опилки, стружка" (the second entry of that name).
inline constexpr std::array<WasteShare, 2> kChipboardShares = {{{66, 0.1L}, {124, 0.038L}}};
// "Обрезки фанеры", "Опилки".
inline constexpr std::array<WasteShare, 2> kPlywoodShares = {{{67, 0.1L}, {68, 0.005L}}};
// "Пыль шлифовальная".
inline constexpr std::array<WasteShare, 1> kGrindingShares = {{{69, 0.005L}}};

inline constexpr std::array<Material, 4> kMaterials = {{
    {"Древесина", kTimberShares},
    {"ДСП, ламплита", kChipboardShares},
    {"Фанера", kPlywoodShares},
    {"Шлифовальный станок", kGrindingShares},
}};
static_assert(kMaterials.size() == 4);

// Sawn wood is counted by half-years (cubic metres, then tonnes); the other materials by
// the year in tonnes.
inline constexpr std::size_t kTimber = 0;
// The grinding machine has no actual-mass mode.
inline constexpr std::size_t kGrinding = 3;
// Where an actual mass goes: sawn wood's trimmings in the half-year vectors, every other
// material's at the second "Опилки, стружка" of the yearly vector.
inline constexpr std::size_t kTimberActualWaste = 64;
inline constexpr std::size_t kYearlyActualWaste = 124;

}  // namespace sources::tboderevo
