#pragma once
// Woodworking shops: the machines of each kind of production and the dust that one
// machine gives off, q in kilograms per hour.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::derevo {

using enum core::Substance;

struct Machine {
  std::string_view name;
  long double q;         // kg/h
  core::Substance dust;  // where the machine's dust is counted
};

struct WoodworkingKind {
  std::string_view name;
  std::span<const Machine> machines;
};

inline constexpr auto kCaseFurnitureAssembly = std::to_array<Machine>({
    {"Станок круглопильный универсальный: Ц6-2", 3.133L, Dust},
    {"Станок фрезерный одношпиндельный: Ф-4", 1.352L, Dust},
    {"Станок фрезерный одношпиндельный: Ф-5", 1.352L, Dust},
    {"Станок сверлильно-пазовальный с механической подачей: СВА-2, СВА-2М", 2.028L, Dust},
    {"Станок вертикальный сверлильно-пазовальный: СВП-2", 2.028L, Dust},
});
static_assert(kCaseFurnitureAssembly.size() == 5);

// The two ШЛПС belt sanders give wood dust; the edge sander ШЛНСВ, like every other
// machine, plain dust.
// clang-format off
inline constexpr auto kPanelParts = std::to_array<Machine>({
    {"Станок шлифовальный ленточный с ручным перемещением стола и утюжка: ШЛПС-5П", 3.38L, WoodDust},
    {"Станок шлифовальный ленточный с механическим перемещением стола и утюжка: ШЛПС-7", 6.695L, WoodDust},
    {"Станок кромкошлифовальный ленточный: ШЛНСВ", 1.43L, Dust},
});
// clang-format on
static_assert(kPanelParts.size() == 3);

// clang-format off
inline constexpr auto kBarParts = std::to_array<Machine>({
    {"Станок круглопильный: ЦА-2А (пила)", 32.5L, Dust},
    {"Станок ленточнопильный столярный: ЛС-80-6 пила", 18.85L, Dust},
    {"Станок фрезерный одношпиндельный средний с механической подачей для прямолинейной обработки: ФСА, ФСА-1", 2.6L, Dust},
    {"Станок фрезерный карусельный: Ф1К-2", 2.6L, Dust},
    {"Станок сверлильный многошпиндельный горизонтально-вертикальный с загрузочно-разгрузочным устройством: СГВП-1А (СГПВ-1)", 0.52L, Dust},
    {"Станок сверлильный пазовальный: СВПГ-2,СВПГ-2В", 3.25L, Dust},
    {"Станок фуговальный с ручной подачей: СФ-6, СФ6-1", 19.5L, Dust},
    {"Станок четырехсторонний строгальный: С16-4А", 18.85L, Dust},
    {"Станок шлифовальный широколенточный: ШЛК6, ШЛК8", 45.5L, Dust},
});
// clang-format on
static_assert(kBarParts.size() == 9);

inline constexpr auto kWoodMachining = std::to_array<Machine>({
    {"Круглопильный станок: ЦТЭФ", 15.7L, Dust},
    {"Круглопильный станок: Ц2К12", 11.8L, Dust},
    {"Универсальный круглопильный: У6", 8.4L, Dust},
    {"Универсальный круглопильный: УП", 6.3L, Dust},
    {"Станок фуговальный с механической подачей: СФА-6", 47.6L, Dust},
    {"Станок фуговальный с механической подачей: СР-3", 24.2L, Dust},
    {"Станок фрезерный: ФА-4", 8.8L, Dust},
    {"Станок фрезерный: СР-6", 61.2L, Dust},
    {"Станок ленточнопильный: ЛО-80", 9.8L, Dust},
    {"Станок сверлильный/долбежный: СВПА", 1.5L, Dust},
    {"Станок сверлильный/долбежный: ДЦА-2", 4.8L, Dust},
    {"Станок шлифовальный: ШЛНС", 2.7L, Dust},
    {"Станок шлифовальный: ШЛСЛ", 1.7L, Dust},
});
static_assert(kWoodMachining.size() == 13);

// The kinds of production, in the order of the list.
inline constexpr auto WoodworkingKinds = std::to_array<WoodworkingKind>({
    {"Отделочно-сборочное предприятие корпусной мебели", kCaseFurnitureAssembly},
    {"Производство щитовых мебельных деталей", kPanelParts},
    {"Производство брусковых и других деталей мебели", kBarParts},
    {"Механическая обработка древесины", kWoodMachining},
});
static_assert(WoodworkingKinds.size() == 4);

// Every machine's dust is counted as an air pollutant.
static_assert(std::ranges::all_of(WoodworkingKinds, [](const WoodworkingKind& k) {
  return core::allOfKind(k.machines, core::SubstanceKind::AirPollutant, &Machine::dust);
}));

}  // namespace sources::derevo
