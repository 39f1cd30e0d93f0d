#pragma once
// The animals whose manure TTBOKorovi records as waste.

#include <array>
#include <cstddef>
#include <string_view>

namespace sources::tbokorovi {

// The animals and the catalogue index of their fresh and of their rotted manure.
struct Animals {
  std::string_view name;
  std::size_t fresh;
  std::size_t rotted;
};

inline constexpr std::array<Animals, 3> kAnimals = {{
    {"КРС", 120, 121},
    {"МРС", 122, 123},
    {"Свиней", 70, 71},
}};
static_assert(kAnimals.size() == 3);

}  // namespace sources::tbokorovi
