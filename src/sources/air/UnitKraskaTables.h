#pragma once
// Painting: the ways paint is applied, and the paint and varnish materials by kind and
// brand with the make-up of their volatile part. Every share is in percent.

#include <array>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::kraska {

using enum core::Substance;

// The paint lost as a mist of droplets.
inline constexpr core::Substance kAerosol = Aerosol;
static_assert(core::kindOf(kAerosol) == core::SubstanceKind::AirPollutant);

struct PaintMethod {
  std::string_view name;
  long double aerosol;   // δa: share of the material lost as aerosol
  long double painting;  // δp′: share of the solvent released while painting
  long double drying;    // δp″: share of the solvent released while drying
};

// Rows in the order of the list "Тип нанесения:".
inline constexpr auto PaintMethods = std::to_array<PaintMethod>({
    {"ПНЕВМАТИЧЕСКИЙ", 30, 25, 75},
    {"БЕЗВОЗДУШНЫЙ", 2.5L, 23, 77},
    {"ОКУНАНИЕ", 0, 28, 72},
});
static_assert(PaintMethods.size() == 3);

// The solvents of the volatile part; the shares of a brand are given in this order.
inline constexpr auto kVolatileSubstances = std::to_array<core::Substance>({
    Acetone,
    ButylAcetate,
    EthylAcetate,
    ButylAlcohol,
    EthylAlcohol,
    Toluene,
    Solvent,
    Xylene,
    Ethylcellosolve,
    WhiteSpirit,
});
static_assert(kVolatileSubstances.size() == 10);
static_assert(core::allOfKind(kVolatileSubstances, core::SubstanceKind::AirPollutant));
inline constexpr std::size_t kSolventCount = kVolatileSubstances.size();

struct PaintBrand {
  std::string_view name;
  long double volatileShare;  // fp: share of the material's mass that is solvent
  // share of each solvent of kVolatileSubstances in the volatile part; they add up to 100
  std::array<long double, kSolventCount> solvents;
};

struct PaintMaterial {
  std::string_view name;
  std::span<const PaintBrand> brands;
};

// Brand, fp, then Ацетон, Бутилацетат, Этилацетат, Спирт н-бутиловый, Спирт этиловый,
// Толуол, Сольвент, Ксилол, Этилцеллозольв, Уайт-спирит.
inline constexpr auto kPutties = std::to_array<PaintBrand>({
    {"НЦ-007", 35, {3, 18, 9, 10, 10, 50, 0, 0, 0, 0}},
    {"ПФ-002", 25, {0, 0, 0, 0, 0, 0, 100, 0, 0, 0}},
    {"ХВ-005", 67, {25.8L, 12.1L, 0, 0, 0, 62.1L, 0, 0, 0, 0}},
    {"ЭП-0010", 10, {0, 0, 0, 0, 44.93L, 55.07L, 0, 0, 0, 0}},
});
static_assert(kPutties.size() == 4);

inline constexpr auto kPrimers = std::to_array<PaintBrand>({
    {"ГФ-021", 45, {0, 0, 0, 0, 0, 0, 0, 100, 0, 0}},
    {"НЦ-173", 96.9L, {0, 6.4L, 5.2L, 4, 77.7L, 3.6L, 0, 0, 3.1L, 0}},
    {"ПФ-002", 25, {0, 0, 0, 0, 0, 0, 100, 0, 0, 0}},
    {"ФЛ-03К", 30, {0, 0, 0, 0, 0, 0, 0, 0, 0, 50}},  // only half of its volatile part
    {"МЛ-029", 40, {0, 0, 0, 42.62L, 0, 0, 0, 57.38L, 0, 0}},
});
static_assert(kPrimers.size() == 5);

inline constexpr auto kEnamels = std::to_array<PaintBrand>({
    {"МЛ-12", 49.5L, {0, 0, 0, 20.78L, 0, 0, 57.68L, 0, 1.4L, 20.14L}},
    {"НЦ-11", 74.5L, {0, 25, 25, 10, 15, 25, 0, 0, 0, 0}},
    {"ПФ-115", 45, {0, 0, 0, 0, 0, 0, 0, 50, 0, 50}},
    {"ПФ-133", 50, {0, 0, 0, 0, 0, 0, 0, 50, 0, 50}},
    {"ПЭ-220", 35, {89, 0, 0, 0, 0, 7, 0, 4, 0, 0}},
    {"ЭП-51", 76.5L, {4, 33, 16, 4, 0, 43, 0, 0, 0, 0}},
    {"ХВ-124", 27, {26, 12, 0, 0, 0, 62, 0, 0, 0, 0}},
});
static_assert(kEnamels.size() == 7);

inline constexpr auto kVarnishes = std::to_array<PaintBrand>({
    {"НЦ-211", 76, {7, 10, 0, 10, 15, 50, 0, 0, 8, 0}},
    {"НЦ-218", 70, {0, 9, 16, 9, 16, 23.5L, 0, 23.5L, 3, 0}},
    {"ПЭ-220", 35, {88.57L, 0, 0, 0, 0, 7.14L, 0, 4.29L, 0, 0}},
    {"УР-231", 70, {0, 20, 0, 0, 0, 0, 0, 80, 0, 0}},
});
static_assert(kVarnishes.size() == 4);

inline constexpr auto kSolvents = std::to_array<PaintBrand>({
    {"№646", 100, {7, 10, 0, 15, 10, 50, 0, 0, 8, 0}},
    {"№650", 100, {0, 0, 0, 30, 0, 0, 0, 50, 20, 0}},
    {"РМЛ", 100, {0, 0, 0, 10, 64, 10, 0, 0, 16, 0}},
});
static_assert(kSolvents.size() == 3);

// Rows in the order of the list "Вид материала:".
inline constexpr auto PaintMaterials = std::to_array<PaintMaterial>({
    {"ШПАТЛЕВКИ", kPutties},
    {"ГРУНТОВКИ", kPrimers},
    {"ЭМАЛИ", kEnamels},
    {"ЛАКИ", kVarnishes},
    {"РАСТВОРИТЕЛИ", kSolvents},
});
static_assert(PaintMaterials.size() == 5);

}  // namespace sources::kraska
