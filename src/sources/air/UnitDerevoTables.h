#pragma once
// Woodworking shops: the machines of each kind of production and the dust that one
// machine gives off, q in kilograms per hour.

#include <array>
#include <span>
#include <string_view>

namespace sources::derevo {

struct Machine {
  std::string_view name;
  long double q;  // kg/h
};

struct WoodworkingKind {
  std::string_view name;
  std::span<const Machine> machines;
};

inline constexpr std::array<Machine, 5> kCaseFurnitureAssembly = {{
    {"Станок круглопильный универсальный: Ц6-2", 3.133L},
    {"Станок фрезерный одношпиндельный: Ф-4", 1.352L},
    {"Станок фрезерный одношпиндельный: Ф-5", 1.352L},
    {"Станок сверлильно-пазовальный с механической подачей: СВА-2, СВА-2М", 2.028L},
    {"Станок вертикальный сверлильно-пазовальный: СВП-2", 2.028L},
}};
static_assert(kCaseFurnitureAssembly.size() == 5);

inline constexpr std::array<Machine, 3> kPanelParts = {{
    {"Станок шлифовальный ленточный с ручным перемещением стола и утюжка: ШЛПС-5П", 3.38L},
    {"Станок шлифовальный ленточный с механическим перемещением стола и утюжка: ШЛПС-7", 6.695L},
    {"Станок кромкошлифовальный ленточный: ШЛНСВ", 1.43L},
}};
static_assert(kPanelParts.size() == 3);

// clang-format off
inline constexpr std::array<Machine, 9> kBarParts = {{
    {"Станок круглопильный: ЦА-2А (пила)", 32.5L},
    {"Станок ленточнопильный столярный: ЛС-80-6 пила", 18.85L},
    {"Станок фрезерный одношпиндельный средний с механической подачей для прямолинейной обработки: ФСА, ФСА-1", 2.6L},
    {"Станок фрезерный карусельный: Ф1К-2", 2.6L},
    {"Станок сверлильный многошпиндельный горизонтально-вертикальный с загрузочно-разгрузочным устройством: СГВП-1А (СГПВ-1)", 0.52L},
    {"Станок сверлильный пазовальный: СВПГ-2,СВПГ-2В", 3.25L},
    {"Станок фуговальный с ручной подачей: СФ-6, СФ6-1", 19.5L},
    {"Станок четырехсторонний строгальный: С16-4А", 18.85L},
    {"Станок шлифовальный широколенточный: ШЛК6, ШЛК8", 45.5L},
}};
// clang-format on
static_assert(kBarParts.size() == 9);

inline constexpr std::array<Machine, 13> kWoodMachining = {{
    {"Круглопильный станок: ЦТЭФ", 15.7L},
    {"Круглопильный станок: Ц2К12", 11.8L},
    {"Универсальный круглопильный: У6", 8.4L},
    {"Универсальный круглопильный: УП", 6.3L},
    {"Станок фуговальный с механической подачей: СФА-6", 47.6L},
    {"Станок фуговальный с механической подачей: СР-3", 24.2L},
    {"Станок фрезерный: ФА-4", 8.8L},
    {"Станок фрезерный: СР-6", 61.2L},
    {"Станок ленточнопильный: ЛО-80", 9.8L},
    {"Станок сверлильный/долбежный: СВПА", 1.5L},
    {"Станок сверлильный/долбежный: ДЦА-2", 4.8L},
    {"Станок шлифовальный: ШЛНС", 2.7L},
    {"Станок шлифовальный: ШЛСЛ", 1.7L},
}};
static_assert(kWoodMachining.size() == 13);

// The kinds of production, in the order of the list.
inline constexpr std::array<WoodworkingKind, 4> WoodworkingKinds = {{
    {"Отделочно-сборочное предприятие корпусной мебели", kCaseFurnitureAssembly},
    {"Производство щитовых мебельных деталей", kPanelParts},
    {"Производство брусковых и других деталей мебели", kBarParts},
    {"Механическая обработка древесины", kWoodMachining},
}};
static_assert(WoodworkingKinds.size() == 4);

// Where the dust goes: the two ШЛПС belt sanders of panel parts give wood dust, every
// other machine (the edge sander ШЛНСВ of the same kind included) plain dust.
inline constexpr std::size_t kWoodDust = 32;  // "Пыль древесная"
inline constexpr std::size_t kDust = 33;      // "Пыль"
inline constexpr std::size_t kPanelPartsKind = 1;

constexpr std::size_t dustSubstance(std::size_t kind, std::size_t machine) {
  return kind == kPanelPartsKind && (machine == 0 || machine == 1) ? kWoodDust : kDust;
}

}  // namespace sources::derevo
