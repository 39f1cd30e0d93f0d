#pragma once
// Domestic waste water of the staff: what one worker adds in one working day.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::sbros {

struct WorkerLoad {
  std::size_t substance;  // catalogue index
  std::string_view name;  // the catalogue's name of that index
  double grams;           // per worker per working day
};

// In catalogue order; every other substance has no load.
inline constexpr std::array<WorkerLoad, 6> WorkerLoads = {{
    {97, "Взвешенные вещества", 21.45},
    {98, "БПК полн.", 24.75},
    {99, "Азот аммонийный", 2.64},
    {100, "Фосфаты", 1.09},
    {101, "Хлориды", 2.97},
    {102, "СПАВ", 0.82},
}};
static_assert(WorkerLoads.size() == 6);
static_assert(std::ranges::all_of(WorkerLoads, [](const WorkerLoad& l) {
  return core::SubstanceCatalogue[l.substance] == l.name;
}));

}  // namespace sources::sbros
