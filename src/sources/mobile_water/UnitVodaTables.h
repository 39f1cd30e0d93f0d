#pragma once
// Surface runoff: the kinds of territory and the concentrations of the water substances
// in their rain and melt water.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "core/Catalogue.h"

namespace sources::voda {

using enum core::Substance;

// Which formula a kind of territory takes: eroded land and logging areas have their own,
// with their own reduction coefficients.
enum class RunoffFormula { Common, ErodedLand, Logging };

// The kinds of territory, in the order of the list; a kind's row number is its column
// in RunoffConcentrations.
struct Territory {
  std::string_view name;
  RunoffFormula formula;
};

inline constexpr auto Territories = std::to_array<Territory>({
    {"Промышленное предприятие", RunoffFormula::Common},
    {"Строительные площадки", RunoffFormula::Common},
    {"Торгово-складские организации", RunoffFormula::Common},
    {"Сель.хоз. территории производственного назначения", RunoffFormula::Common},
    {"Эродированные и эрозионно опасные земли", RunoffFormula::ErodedLand},
    {"Территории рубок главного пользования", RunoffFormula::Logging},
});
static_assert(Territories.size() == 6);

struct RunoffConcentration {
  core::Substance substance;
  std::string_view name;                          // the catalogue's name of the substance
  std::array<double, Territories.size()> byKind;  // 0 where the kind has none
};

// Every other substance is absent from the runoff of every kind.
// clang-format off
inline constexpr auto RunoffConcentrations = std::to_array<RunoffConcentration>({
    //                                                  0     1     2     3     4     5
    {SuspendedMatter,           "Взвешенные вещества", {2000, 6000, 2000, 3923, 1000, 5000}},
    {BodTotal,                  "БПК полн.",           { 210,  210,  210, 1528,    0, 3520}},
    {PetroleumProducts,         "Нефтепродукты",       {  55,   90,   90,   75,    0,   75}},
    {Cod,                       "ХПК",                 { 500,  500,  500,    0,    0,    0}},
    {TotalNitrogen,             "Азот общий",          {   0,    0,    0, 2700,    0,   28}},
    {AmmoniumNitrogenOfRunoff,  "Азот аммонийный",     {   0,    0,    0, 1275,    0,    0}},
    {Phosphorus,                "Фосфор",              {   0,    0,    0, 1100,    0,   10}},
    {Potassium,                 "Калий",               {   0,    0,    0, 1225,    0,   29}},
    {Iron,                      "Железо",              {   0,    0,    0,    0,    0,  150}},
    {Calcium,                   "Кальций",             {   0,    0,    0,    0,    0,   47}},
    {Magnesium,                 "Магний",              {   0,    0,    0,    0,    0,   29}},
    {Sulphates,                 "Сульфаты",            {   0,    0,    0,    0,    0,    8}},
    {Lignin,                    "Лигнин",              {   0,    0,    0,    0,    0,  108}},
    {ResinousMatter,            "Смолистые вещества",  {   0,    0,    0,    0,    0,   17}},
    {PhenolsInWater,            "Фенолы",              {   0,    0,    0,    0,    0,  3.3}},
});
// clang-format on
static_assert(RunoffConcentrations.size() == 15);
static_assert(core::allOfKind(RunoffConcentrations, core::SubstanceKind::WaterPollutant,
                              &RunoffConcentration::substance));
static_assert(core::namedAsInCatalogue(RunoffConcentrations, &RunoffConcentration::substance,
                                       &RunoffConcentration::name));

}  // namespace sources::voda
