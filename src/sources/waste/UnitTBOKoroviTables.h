#pragma once
// The animals whose manure TTBOKorovi records as waste.

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::tbokorovi {

using enum core::Substance;

// The animals and the waste of their fresh and of their rotted manure.
struct Animals {
  std::string_view name;
  core::Substance fresh;
  core::Substance rotted;
};

inline constexpr auto kAnimals = std::to_array<Animals>({
    {"КРС", FreshCattleManure, RottedCattleManure},
    {"МРС", FreshSmallStockManure, RottedSmallStockManure},
    {"Свиней", FreshPigManure, RottedPigManure},
});
static_assert(kAnimals.size() == 3);
static_assert(core::allOfKind(kAnimals, core::SubstanceKind::Waste, &Animals::fresh) &&
              core::allOfKind(kAnimals, core::SubstanceKind::Waste, &Animals::rotted));

}  // namespace sources::tbokorovi
