#pragma once
// Open stores and transfer points of bulk building materials: the coefficients of the
// handling term and of the storage term of the dust they give off.

#include <array>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::material {

// The dust of every material is counted as inorganic dust with 20-70 % SiO2, coal too.
inline constexpr core::Substance kDust = core::Substance::SilicaDust20To70;
static_assert(core::kindOf(kDust) == core::SubstanceKind::AirPollutant);

// K1 to K7 and B are dimensionless; q is grams per second from a square metre of
// surface. The table holds doubles.
struct BulkMaterial {
  std::string_view name;
  double K1;
  double K2;
  double K3;
  double K4;
  double K5;
  double K6;
  double K7;
  double q;
  double B;
};

// clang-format off
inline constexpr auto BulkMaterials = std::to_array<BulkMaterial>({
    //          K1    K2    K3   K4 K5   K6   K7   q      B
    {"Цемент",  0.04, 0.03, 1.4, 1, 0.7, 1.3, 0.8, 0.002, 0.4},
    {"Песок",   0.05, 0.03, 1.4, 1, 0.7, 1.3, 0.8, 0.002, 0.4},
    {"Уголь",   0.03, 0.02, 1.4, 1, 0.7, 1.3, 0.5, 0.005, 0.4},
    {"Щебенка", 0.04, 0.02, 1.4, 1, 0.7, 1.3, 0.5, 0.005, 0.4},
});
// clang-format on
static_assert(BulkMaterials.size() == 4);

}  // namespace sources::material
