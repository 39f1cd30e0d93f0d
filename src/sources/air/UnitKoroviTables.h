#pragma once
// Livestock housing: the emission rates of each kind of animal, per head.

#include <array>
#include <cstddef>
#include <string_view>

namespace sources::korovi {

// The ten pollutants of livestock buildings lie side by side in the catalogue, from
// [21] "Амины" to [30] "Пыль меховая"; rate q[i] belongs to substance 21 + i.
inline constexpr std::size_t kFirstSubstance = 21;
inline constexpr std::size_t kRateCount = 10;
inline constexpr std::size_t kMicroorganisms = 29;  // rate q[8]

struct AnimalType {
  std::string_view name;
  // Амины, Аммиак, Карбонильные соединения, Карбоновые кислоты, Меркаптаны, Сероводород,
  // Сульфиды, Фенолы, Микроорганизмы, Пыль меховая
  std::array<long double, kRateCount> q;
  long double m;  // mass factor of one head
};

// clang-format off
inline constexpr std::array<AnimalType, 3> AnimalTypes = {{
    //          q0     q1     q2    q3     q4      q5    q6     q7    q8     q9      m
    {"КРС",    {1.32L, 27.0L, 1.5L, 1.8L,  0.02L,  2.2L, 0.78L, 0.2L, 135.0L, 2.5L},  4.5L},
    {"СВИНЬИ", {0.8L,  13.5L, 1.8L, 1.0L,  0.01L,  2.7L, 2.1L,  0.3L, 160.0L, 2.45L}, 1.2L},
    {"МРС",    {0.86L, 22.0L, 1.3L, 1.86L, 0.015L, 1.8L, 1.5L,  0.2L, 140.0L, 2.05L}, 0.7L},
}};
// clang-format on
static_assert(AnimalTypes.size() == 3);

}  // namespace sources::korovi
