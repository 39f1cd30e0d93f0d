#pragma once
// Lead-acid batteries charged on site: the capacity of each grade.

#include <array>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::akkumulator {

// The acid mist of charging is counted as sulphuric acid.
inline constexpr core::Substance kSulphuricAcid = core::Substance::SulphuricAcid;
static_assert(core::kindOf(kSulphuricAcid) == core::SubstanceKind::AirPollutant);

struct BatteryGrade {
  std::string_view name;
  double Capacity;  // ampere-hours
};

inline constexpr auto BatteryGrades = std::to_array<BatteryGrade>({
    {"6СТ-55", 55},
    {"6СТ-60", 60},
    {"6СТ-75", 75},
    {"6СТ-90", 90},
    {"6СТ-190", 190},
});
static_assert(BatteryGrades.size() == 5);

}  // namespace sources::akkumulator
