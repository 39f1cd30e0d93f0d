#pragma once
// Surface runoff: the kinds of territory and the concentrations of the water substances
// in their rain and melt water.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::voda {

// The kinds of territory, in the order of the list; a kind's row number is its column
// in RunoffConcentrations.
struct Territory {
  std::string_view name;
};

inline constexpr std::array<Territory, 6> Territories = {{
    {"Промышленное предприятие"},
    {"Строительные площадки"},
    {"Торгово-складские организации"},
    {"Сель.хоз. территории производственного назначения"},
    {"Эродированные и эрозионно опасные земли"},
    {"Территории рубок главного пользования"},
}};
static_assert(Territories.size() == 6);

// Kinds that take their own formula and reduction coefficients.
inline constexpr int kErodedLand = 4;
inline constexpr int kLogging = 5;

struct RunoffConcentration {
  std::size_t substance;                          // catalogue index
  std::string_view name;                          // the catalogue's name of that index
  std::array<double, Territories.size()> byKind;  // 0 where the kind has none
};

// Every other substance is absent from the runoff of every kind.
// clang-format off
inline constexpr std::array<RunoffConcentration, 15> RunoffConcentrations = {{
    //                               0     1     2     3     4     5
    {97,  "Взвешенные вещества", {2000, 6000, 2000, 3923, 1000, 5000}},
    {98,  "БПК полн.",           { 210,  210,  210, 1528,    0, 3520}},
    {103, "Нефтепродукты",       {  55,   90,   90,   75,    0,   75}},
    {104, "ХПК",                 { 500,  500,  500,    0,    0,    0}},
    {105, "Азот общий",          {   0,    0,    0, 2700,    0,   28}},
    {106, "Азот аммонийный",     {   0,    0,    0, 1275,    0,    0}},
    {107, "Фосфор",              {   0,    0,    0, 1100,    0,   10}},
    {108, "Калий",               {   0,    0,    0, 1225,    0,   29}},
    {109, "Железо",              {   0,    0,    0,    0,    0,  150}},
    {110, "Кальций",             {   0,    0,    0,    0,    0,   47}},
    {111, "Магний",              {   0,    0,    0,    0,    0,   29}},
    {112, "Сульфаты",            {   0,    0,    0,    0,    0,    8}},
    {113, "Лигнин",              {   0,    0,    0,    0,    0,  108}},
    {114, "Смолистые вещества",  {   0,    0,    0,    0,    0,   17}},
    {115, "Фенолы",              {   0,    0,    0,    0,    0,  3.3}},
}};
// clang-format on
static_assert(RunoffConcentrations.size() == 15);
static_assert(std::ranges::all_of(RunoffConcentrations, [](const RunoffConcentration& r) {
  return core::SubstanceCatalogue[r.substance] == r.name;
}));

}  // namespace sources::voda
