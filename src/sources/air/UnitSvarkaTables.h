#pragma once
// Emission factors of welding, surfacing, gas welding and the cutting of metals, by
// kind of work and the material it uses.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::svarka {

using enum core::Substance;

// Factors in the order of its kind's substances: grams per kilogram of material, or
// grams per hour of net cutting time.
struct WeldingGrade {
  std::string_view name;
  std::array<long double, 8> factors;
};

struct WeldingKind {
  std::string_view name;
  std::span<const core::Substance> substances;  // what the factors give off, in their order
  std::span<const WeldingGrade> grades;
  // Factors per hour of net cutting: the amount is days per year, and the hours per day
  // are asked for as well.
  bool byCuttingHours;
};

// Manual arc welding, g/kg of electrodes: carbon monoxide, iron oxide, manganese,
// hexavalent chromium, inorganic dust with 20-70% SiO2, fluorides, hydrogen fluoride,
// nitrogen dioxide.
inline constexpr auto kArcSubstances =
    std::to_array({CarbonMonoxide, IronOxide, ManganeseAndItsCompounds, HexavalentChromium,
                   SilicaDust20To70, Fluorides, HydrogenFluoride, NitrogenDioxide});
// clang-format off
inline constexpr auto kArcElectrodes = std::to_array<WeldingGrade>({
    //              CO     FeO     Mn     Cr(VI) SiO2   F      HF      NO2
    {"УОНИ-13/45", {13.3L, 10.69L, 0.92L, 0.0L,  1.4L,  3.3L,  0.75L,  1.5L}},
    {"УОНИ-13/65", {0.0L,  4.49L,  1.41L, 0.0L,  0.8L,  0.8L,  1.17L,  0.0L}},
    {"УОНИ-13/80", {0.0L,  8.32L,  0.78L, 0.0L,  1.05L, 1.05L, 1.14L,  0.0L}},
    {"ЭА 606/П",   {1.4L,  9.72L,  0.68L, 0.3L,  0.0L,  0.0L,  0.004L, 1.3L}},
    {"ЭА 395/9",   {0.5L,  15.47L, 0.1L,  0.43L, 0.0L,  0.0L,  0.9L,   0.0L}},
    {"АНО-4",      {0.0L,  15.73L, 1.66L, 0.0L,  0.41L, 0.0L,  0.0L,   0.0L}},
    {"АНО-5",      {0.0L,  12.53L, 1.87L, 0.0L,  0.0L,  0.0L,  0.0L,   0.0L}},
    {"АНО-6",      {0.0L,  14.97L, 1.73L, 0.0L,  0.0L,  0.0L,  0.0L,   0.0L}},
    {"АНО-17",     {0.0L,  9.89L,  0.6L,  0.0L,  0.81L, 0.0L,  0.0L,   0.0L}},
    {"АНО-19",     {0.0L,  12.03L, 0.77L, 0.0L,  0.0L,  0.0L,  0.0L,   0.0L}},
    {"АНО-20",     {0.0L,  9.34L,  0.66L, 0.0L,  0.0L,  0.0L,  0.0L,   0.0L}},
    {"АНО-24",     {0.0L,  10.7L,  0.8L,  0.0L,  0.0L,  0.0L,  0.0L,   0.0L}},
});

// Semi-automatic welding of steels in shielding media, g/kg of wire: iron oxide,
// manganese, inorganic dust with 20-70% SiO2.
inline constexpr auto kShieldedSubstances =
    std::to_array({IronOxide, ManganeseAndItsCompounds, SilicaDust20To70});
inline constexpr auto kShieldedWires = std::to_array<WeldingGrade>({
    {"Св-0,81Г2С", {7.67L, 1.9L, 0.43L}},
});

// Arc surfacing with flame spraying, g/kg of wire: iron oxide, manganese, fluorides,
// nickel oxide.
inline constexpr auto kSurfacingSubstances =
    std::to_array({IronOxide, ManganeseAndItsCompounds, Fluorides, NickelOxide});
inline constexpr auto kSurfacingWires = std::to_array<WeldingGrade>({
    //                    FeO    Mn    F     NiO
    {"Нп-3ОХГ-СА (1,6)", {8.5L,  0.4L, 0.0L, 0.0L}},
    {"Св-08Г2С (1,6)",   {8.7L,  0.3L, 0.0L, 1.3L}},
    {"Св-08 (2,0)",      {25.0L, 1.0L, 0.0L, 0.0L}},
    {"Св-08Г2С (2,0)",   {7.7L,  1.5L, 2.2L, 0.0L}},
});

// Gas welding of steel, g/kg of material: nitrogen dioxide.
inline constexpr auto kGasSubstances = std::to_array({NitrogenDioxide});
inline constexpr auto kGasMaterials = std::to_array<WeldingGrade>({
    {"Карбид кальция", {8.9375L}},
    {"Ацетилен",       {22.0L}},
});

// Cutting of metals, g per hour of net cutting: carbon monoxide, iron oxide, nitrogen
// dioxide, manganese (its own entry, apart from that of welding), chromium oxide, silicon
// oxide.
inline constexpr auto kCuttingSubstances =
    std::to_array({CarbonMonoxide, IronOxide, NitrogenDioxide, ManganeseAndCompounds,
                   ChromiumOxide, SiliconOxide});
inline constexpr auto kCutSteels = std::to_array<WeldingGrade>({
    //                                           CO     FeO     NO2    Mn    Cr2O3  SiO2
    {"Сталь углеродистая (5 мм)",               {49.5L, 72.9L,  39.0L, 1.1L, 0.0L,  0.0L}},
    {"Сталь углеродистая (10 мм)",              {63.4L, 129.1L, 64.1L, 1.9L, 0.0L,  0.0L}},
    {"Сталь углеродистая (20 мм)",              {65.0L, 197.0L, 53.2L, 3.0L, 0.0L,  0.0L}},
    {"Качественная легированная сталь (5 мм)",  {42.9L, 81.25L, 33.6L, 0.0L, 1.25L, 0.0L}},
    {"Качественная легированная сталь (10 мм)", {55.2L, 143.0L, 43.4L, 0.0L, 2.5L,  0.0L}},
    {"Качественная легированная сталь (20 мм)", {57.2L, 217.0L, 44.9L, 0.0L, 5.0L,  0.0L}},
    {"Высокомарганцовистая сталь (5 мм)",       {46.2L, 78.2L,  36.3L, 1.6L, 0.0L,  0.3L}},
});

// clang-format on

inline constexpr auto WeldingKinds = std::to_array<WeldingKind>({
    // clang-format off
    {"Ручная дуговая сварка",                              kArcSubstances,       kArcElectrodes,  false},
    {"Полуавтоматическая сварка сталей в защитных средах", kShieldedSubstances,  kShieldedWires,  false},
    {"Дуговая наплавка с газоплазменным напылением",       kSurfacingSubstances, kSurfacingWires, false},
    {"Газовая сварка стали",                               kGasSubstances,       kGasMaterials,   false},
    {"Резка металов",                                      kCuttingSubstances,   kCutSteels,      true},
    // clang-format on
});
static_assert(WeldingKinds.size() == 5);
static_assert(kArcElectrodes.size() == 12 && kShieldedWires.size() == 1 &&
              kSurfacingWires.size() == 4 && kGasMaterials.size() == 2 && kCutSteels.size() == 7);
static_assert(std::ranges::all_of(WeldingKinds, [](const WeldingKind& kind) {
  return core::allOfKind(kind.substances, core::SubstanceKind::AirPollutant);
}));

// No grade has a factor beyond its kind's substances.
static_assert([] {
  for (const WeldingKind& kind : WeldingKinds) {
    for (const WeldingGrade& grade : kind.grades) {
      for (std::size_t k = kind.substances.size(); k < grade.factors.size(); ++k) {
        if (grade.factors[k] != 0) return false;
      }
    }
  }
  return true;
}());

}  // namespace sources::svarka
