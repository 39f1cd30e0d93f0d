#pragma once
// The woodworking materials whose waste TTBODerevo estimates.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::tboderevo {

using enum core::Substance;

// A kind of waste as a share of the raw material processed.
struct WasteShare {
  core::Substance waste;
  long double share;
};

// A material and the shares of waste it leaves; every other cell of its vector is zero.
struct Material {
  std::string_view name;
  std::span<const WasteShare> shares;
  // Counted by half-years, cubic metres in the first and tonnes in the second; otherwise
  // by the year in tonnes.
  bool byHalfYears;
  // Where an actual mass typed instead of the raw material goes; none where the material
  // has no actual-mass mode.
  std::optional<core::Substance> actualWaste;
};

inline constexpr auto kTimberShares = std::to_array<WasteShare>({
    {TimberTrimmings, 0.25L},
    {SawdustShavings, 0.22L},
});
// The second "Опилки, стружка" of the catalogue.
inline constexpr auto kChipboardShares = std::to_array<WasteShare>({
    {LargeOffcuts, 0.1L},
    {BoardSawdustShavings, 0.038L},
});
inline constexpr auto kPlywoodShares = std::to_array<WasteShare>({
    {PlywoodOffcuts, 0.1L},
    {Sawdust, 0.005L},
});
inline constexpr auto kGrindingShares = std::to_array<WasteShare>({
    {GrindingDust, 0.005L},
});

// Sawn wood's actual mass is its trimmings, by half-years; that of the other materials
// is counted at the second "Опилки, стружка"; the grinding machine leaves only dust, for
// which no actual mass is taken.
// clang-format off
inline constexpr auto kMaterials = std::to_array<Material>({
    {"Древесина",           kTimberShares,    true,  TimberTrimmings},
    {"ДСП, ламплита",       kChipboardShares, false, BoardSawdustShavings},
    {"Фанера",              kPlywoodShares,   false, BoardSawdustShavings},
    {"Шлифовальный станок", kGrindingShares,  false, std::nullopt},
});
// clang-format on
static_assert(kMaterials.size() == 4);

static_assert(std::ranges::all_of(kMaterials, [](const Material& m) {
  return core::allOfKind(m.shares, core::SubstanceKind::Waste, &WasteShare::waste) &&
         (!m.actualWaste || core::kindOf(*m.actualWaste) == core::SubstanceKind::Waste);
}));

}  // namespace sources::tboderevo
