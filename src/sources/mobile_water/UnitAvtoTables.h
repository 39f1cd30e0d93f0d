#pragma once
// The fuels burned by the vehicles: each row's quantity goes to the catalogue entry of
// the same name.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::avto {

using enum core::Substance;

struct MobileFuel {
  std::string_view name;
  core::Substance substance;
};

inline constexpr auto MobileFuels = std::to_array<MobileFuel>({
    {"Керосин", Kerosene},
    {"Бензин неэтилированный АИ-93", PetrolAI93},
    {"Бензин неэтилированный АИ-76", PetrolAI76},
    {"Дизельное топливо", DieselFuel},
    {"Сжиженный газ", LiquefiedGas},
    {"Сжатый природный газ", CompressedNaturalGas},
});
static_assert(MobileFuels.size() == 6);
static_assert(core::allOfKind(MobileFuels, core::SubstanceKind::Fuel, &MobileFuel::substance));
static_assert(core::namedAsInCatalogue(MobileFuels, &MobileFuel::substance, &MobileFuel::name));

// Row r goes to the r-th fuel of the catalogue: the control flags of the report are kept
// by the same order.
constexpr bool inCatalogueOrder() {
  for (std::size_t r = 0; r < MobileFuels.size(); ++r) {
    if (core::indexOf(MobileFuels[r].substance) != core::indexOf(Kerosene) + r) return false;
  }
  return true;
}
static_assert(inCatalogueOrder());

}  // namespace sources::avto
