#pragma once
// Livestock housing: the emission rates of each kind of animal, per head.

#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::korovi {

using enum core::Substance;

// The ten pollutants of livestock buildings; rate q[i] belongs to kLivestockSubstances[i].
inline constexpr auto kLivestockSubstances = std::to_array<core::Substance>({
    Amines,
    Ammonia,
    CarbonylCompounds,
    CarboxylicAcids,
    Mercaptans,
    HydrogenSulphide,
    Sulphides,
    Phenols,
    Microorganisms,
    FurDust,
});
static_assert(kLivestockSubstances.size() == 10);
static_assert(core::allOfKind(kLivestockSubstances, core::SubstanceKind::AirPollutant));
inline constexpr std::size_t kRateCount = kLivestockSubstances.size();
// The rate of the microorganisms, which are counted on a scale of their own.
inline constexpr std::size_t kMicroorganismsRate = 8;
static_assert(kLivestockSubstances[kMicroorganismsRate] == Microorganisms);

struct AnimalType {
  std::string_view name;
  // Амины, Аммиак, Карбонильные соединения, Карбоновые кислоты, Меркаптаны, Сероводород,
  // Сульфиды, Фенолы, Микроорганизмы, Пыль меховая
  std::array<long double, kRateCount> q;
  long double m;  // mass factor of one head
};

// clang-format off
inline constexpr auto AnimalTypes = std::to_array<AnimalType>({
    //          q0     q1     q2    q3     q4      q5    q6     q7    q8     q9      m
    {"КРС",    {1.32L, 27.0L, 1.5L, 1.8L,  0.02L,  2.2L, 0.78L, 0.2L, 135.0L, 2.5L},  4.5L},
    {"СВИНЬИ", {0.8L,  13.5L, 1.8L, 1.0L,  0.01L,  2.7L, 2.1L,  0.3L, 160.0L, 2.45L}, 1.2L},
    {"МРС",    {0.86L, 22.0L, 1.3L, 1.86L, 0.015L, 1.8L, 1.5L,  0.2L, 140.0L, 2.05L}, 0.7L},
});
// clang-format on
static_assert(AnimalTypes.size() == 3);

}  // namespace sources::korovi
