#pragma once
// The fuels burned by the vehicles: each row's quantity goes to the catalogue entry of
// the same name.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::avto {

struct MobileFuel {
  std::string_view name;
  std::size_t substance;  // catalogue index
};

inline constexpr std::array<MobileFuel, 6> MobileFuels = {{
    {"Керосин", 91},
    {"Бензин неэтилированный АИ-93", 92},
    {"Бензин неэтилированный АИ-76", 93},
    {"Дизельное топливо", 94},
    {"Сжиженный газ", 95},
    {"Сжатый природный газ", 96},
}};
static_assert(MobileFuels.size() == 6);

// Row r goes to index 91 + r, whose catalogue name is the fuel's.
constexpr bool inCatalogueOrder() {
  for (std::size_t r = 0; r < MobileFuels.size(); ++r) {
    const MobileFuel& f = MobileFuels[r];
    if (f.substance != 91 + r || core::SubstanceCatalogue[f.substance] != f.name) return false;
  }
  return true;
}
static_assert(inCatalogueOrder());

}  // namespace sources::avto
