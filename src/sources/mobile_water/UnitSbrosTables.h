#pragma once
// Domestic waste water of the staff: what one worker adds in one working day.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::sbros {

using enum core::Substance;

struct WorkerLoad {
  core::Substance substance;
  std::string_view name;  // the catalogue's name of the substance
  double grams;           // per worker per working day
};

// In catalogue order; every other substance has no load.
inline constexpr auto WorkerLoads = std::to_array<WorkerLoad>({
    {SuspendedMatter, "Взвешенные вещества", 21.45},
    {BodTotal, "БПК полн.", 24.75},
    {AmmoniumNitrogen, "Азот аммонийный", 2.64},
    {Phosphates, "Фосфаты", 1.09},
    {Chlorides, "Хлориды", 2.97},
    {Surfactants, "СПАВ", 0.82},
});
static_assert(WorkerLoads.size() == 6);
static_assert(core::allOfKind(WorkerLoads, core::SubstanceKind::WaterPollutant,
                              &WorkerLoad::substance));
static_assert(core::namedAsInCatalogue(WorkerLoads, &WorkerLoad::substance, &WorkerLoad::name));

}  // namespace sources::sbros
