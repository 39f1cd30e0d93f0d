#pragma once
// Everything the program quantifies shares one index space: air pollutants, kinds of
// waste, kinds of vehicles, mobile-source fuels and water pollutants. A formula, a table
// or a report names an entry by its `Substance`; the vectors hold one cell per entry.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace core {

inline constexpr std::size_t SUBSTANCE_COUNT = 129;

// The entries in catalogue order; the number beside each is its catalogue index. Names
// that occur twice are distinct entries, each written by its own modules.
enum class Substance : std::size_t {
  // air pollutants
  NitrogenOxide,             // 0
  SulphurOxide,              // 1
  CarbonMonoxide,            // 2
  Benzopyrene,               // 3
  Ash,                       // 4
  SolidParticles,            // 5
  Acetone,                   // 6
  ButylAcetate,              // 7
  EthylAcetate,              // 8
  ButylAlcohol,              // 9
  EthylAlcohol,              // 10
  Toluene,                   // 11
  Solvent,                   // 12
  Xylene,                    // 13
  Ethylcellosolve,           // 14
  WhiteSpirit,               // 15
  Aerosol,                   // 16
  AceticAcid,                // 17
  Acrolein,                  // 18
  Acetaldehyde,              // 19
  FlourDust,                 // 20
  Amines,                    // 21
  Ammonia,                   // 22
  CarbonylCompounds,         // 23
  CarboxylicAcids,           // 24
  Mercaptans,                // 25
  HydrogenSulphide,          // 26
  Sulphides,                 // 27
  Phenols,                   // 28
  Microorganisms,            // 29
  FurDust,                   // 30
  GrainDust,                 // 31
  WoodDust,                  // 32
  Dust,                      // 33
  AlkanesC1C5,               // 34
  AlkanesC6C10,              // 35
  Amylenes,                  // 36
  Benzene,                   // 37
  Ethylbenzene,              // 38
  AlkanesC12C19,             // 39
  AromaticHydrocarbons,      // 40
  OilVapour,                 // 41
  Hydrocarbons,              // 42
  Soot,                      // 43
  SulphurDioxide,            // 44
  Formaldehyde,              // 45
  AbrasiveDust,              // 46
  WhiteCorundum,             // 47
  SilicaDustOver70,          // 48
  CastIronDust,              // 49
  WeldingAerosol,            // 50
  IronOxide,                 // 51
  ManganeseAndItsCompounds,  // 52
  HexavalentChromium,        // 53
  SilicaDust20To70,          // 54
  Fluorides,                 // 55
  HydrogenFluoride,          // 56
  NitrogenDioxide,           // 57
  NickelOxide,               // 58
  ManganeseAndCompounds,     // 59
  ChromiumOxide,             // 60
  SiliconOxide,              // 61
  SulphuricAcid,             // 62
  // kinds of waste
  HouseholdWaste,    // 63
  TimberTrimmings,   // 64
  SawdustShavings,   // 65
  LargeOffcuts,      // 66
  PlywoodOffcuts,    // 67
  Sawdust,           // 68
  GrindingDust,      // 69
  FreshPigManure,    // 70
  RottedPigManure,   // 71
  ElectrodeStubs,    // 72
  LimeSlag,          // 73
  CoalSlag,          // 74
  OilyRags,          // 75
  WornTyres,         // 76
  FerrousScrap,      // 77
  NonFerrousScrap,   // 78
  SpentElectrolyte,  // 79
  LeadScrap,         // 80
  SpentAirFilters,   // 81
  SpentOilFilters,   // 82
  WashSludge,        // 83
  SpentMotorOil,     // 84
  SpentGearOil,      // 85
  // kinds of vehicles
  PassengerCar,       // 86
  PetrolTruckOrBus,   // 87
  DieselTruckOrBus,   // 88
  GasVehicle,         // 89
  RoadOrFarmMachine,  // 90
  // fuels of mobile sources
  Kerosene,              // 91
  PetrolAI93,            // 92
  PetrolAI76,            // 93
  DieselFuel,            // 94
  LiquefiedGas,          // 95
  CompressedNaturalGas,  // 96
  // water pollutants
  SuspendedMatter,           // 97
  BodTotal,                  // 98
  AmmoniumNitrogen,          // 99
  Phosphates,                // 100
  Chlorides,                 // 101
  Surfactants,               // 102
  PetroleumProducts,         // 103
  Cod,                       // 104
  TotalNitrogen,             // 105
  AmmoniumNitrogenOfRunoff,  // 106
  Phosphorus,                // 107
  Potassium,                 // 108
  Iron,                      // 109
  Calcium,                   // 110
  Magnesium,                 // 111
  Sulphates,                 // 112
  Lignin,                    // 113
  ResinousMatter,            // 114
  PhenolsInWater,            // 115
  // further air pollutants of fuel combustion
  BlackCarbon,           // 116
  FuelOilAshAsVanadium,  // 117
  SuspendedMatterInAir,  // 118
  // further kinds of waste
  IndustrialHouseholdWaste,       // 119
  FreshCattleManure,              // 120
  RottedCattleManure,             // 121
  FreshSmallStockManure,          // 122
  RottedSmallStockManure,         // 123
  BoardSawdustShavings,           // 124
  SpentFluorescentLamps,          // 125
  SpentBatteriesWithElectrolyte,  // 126
  SpentTyres,                     // 127
  ConstructionWaste,              // 128
};

// What an entry names, which decides the report that charges it.
enum class SubstanceKind : std::uint8_t { AirPollutant, Waste, Vehicle, Fuel, WaterPollutant };

struct SubstanceRow {
  Substance id;
  SubstanceKind kind;
  std::string_view name;  // as shown in logs, grids and reports, typos included
};

namespace catalogue {

using enum Substance;
using enum SubstanceKind;

// One row per entry, in catalogue order.
// clang-format off
inline constexpr auto kRows = std::to_array<SubstanceRow>({
    // air pollutants
    {NitrogenOxide,                 AirPollutant,   "Оксид азота"},
    {SulphurOxide,                  AirPollutant,   "Оксид серы"},
    {CarbonMonoxide,                AirPollutant,   "Оксид углерода"},
    {Benzopyrene,                   AirPollutant,   "Бензапирен"},
    {Ash,                           AirPollutant,   "Зола"},
    {SolidParticles,                AirPollutant,   "Твердые частицы"},
    {Acetone,                       AirPollutant,   "Ацетон"},
    {ButylAcetate,                  AirPollutant,   "Бутилацетат"},
    {EthylAcetate,                  AirPollutant,   "Этилацетат"},
    {ButylAlcohol,                  AirPollutant,   "Спирт н-бутиловый"},
    {EthylAlcohol,                  AirPollutant,   "Спирт этиловый"},
    {Toluene,                       AirPollutant,   "Толуол"},
    {Solvent,                       AirPollutant,   "Сольвент"},
    {Xylene,                        AirPollutant,   "Ксилол"},
    {Ethylcellosolve,               AirPollutant,   "Этилцеллозольв"},
    {WhiteSpirit,                   AirPollutant,   "Уайт-спирит"},
    {Aerosol,                       AirPollutant,   "Аэрозоль"},
    {AceticAcid,                    AirPollutant,   "Уксусная кислота"},
    {Acrolein,                      AirPollutant,   "Акроэлин"},
    {Acetaldehyde,                  AirPollutant,   "Уксусный альдегид"},
    {FlourDust,                     AirPollutant,   "Мучная пыль"},
    {Amines,                        AirPollutant,   "Амины"},
    {Ammonia,                       AirPollutant,   "Аммиак"},
    {CarbonylCompounds,             AirPollutant,   "Карбонильные соединения"},
    {CarboxylicAcids,               AirPollutant,   "Карбоновые кислоты"},
    {Mercaptans,                    AirPollutant,   "Меркаптаны"},
    {HydrogenSulphide,              AirPollutant,   "Сероводород"},
    {Sulphides,                     AirPollutant,   "Сульфиды"},
    {Phenols,                       AirPollutant,   "Фенолы"},
    {Microorganisms,                AirPollutant,   "Микроорганизмы"},
    {FurDust,                       AirPollutant,   "Пыль меховая"},
    {GrainDust,                     AirPollutant,   "Пыль зерновая"},
    {WoodDust,                      AirPollutant,   "Пыль древесная"},
    {Dust,                          AirPollutant,   "Пыль"},
    {AlkanesC1C5,                   AirPollutant,   "Смесь углеводородов предельных C1-C5"},
    {AlkanesC6C10,                  AirPollutant,   "Смесь углеводородов предельных C6-C1O"},
    {Amylenes,                      AirPollutant,   "Амилены"},
    {Benzene,                       AirPollutant,   "Бензол"},
    {Ethylbenzene,                  AirPollutant,   "Этибензол"},
    {AlkanesC12C19,                 AirPollutant,   "Углеводороды предельные C12-C19"},
    {AromaticHydrocarbons,          AirPollutant,   "Ароматические углеводороды по кислороду"},
    {OilVapour,                     AirPollutant,   "Пары масел"},
    {Hydrocarbons,                  AirPollutant,   "Углеводороды"},
    {Soot,                          AirPollutant,   "Сажа"},
    {SulphurDioxide,                AirPollutant,   "Диоксид серы"},
    {Formaldehyde,                  AirPollutant,   "Формальдегид"},
    {AbrasiveDust,                  AirPollutant,   "Пыль абразивная"},
    {WhiteCorundum,                 AirPollutant,   "Корунд белый"},
    {SilicaDustOver70,              AirPollutant,   "Пыль неорганическая с содержанием оксида кремния выше 70%"},
    {CastIronDust,                  AirPollutant,   "Пыль металлическая чугунная"},
    {WeldingAerosol,                AirPollutant,   "Сварочный аэрозоль"},
    {IronOxide,                     AirPollutant,   "Железа оксид"},
    {ManganeseAndItsCompounds,      AirPollutant,   "Марганец и его соед."},
    {HexavalentChromium,            AirPollutant,   "Хром шестивалентный"},
    {SilicaDust20To70,              AirPollutant,   "Пыль неорганическая, содержащая SiO2 (20-70%)"},
    {Fluorides,                     AirPollutant,   "Фториды (в пересчете на F)"},
    {HydrogenFluoride,              AirPollutant,   "Фтористый водород"},
    {NitrogenDioxide,               AirPollutant,   "Диоксид азота"},
    {NickelOxide,                   AirPollutant,   "Никеля оксид (в пересчете на Ni)"},
    {ManganeseAndCompounds,         AirPollutant,   "Марганец и соед."},
    {ChromiumOxide,                 AirPollutant,   "Хрома оксид"},
    {SiliconOxide,                  AirPollutant,   "Кремния оксид"},
    {SulphuricAcid,                 AirPollutant,   "Серная кислота"},
    // kinds of waste
    {HouseholdWaste,                Waste,          "ТБО"},
    {TimberTrimmings,               Waste,          "Обрезки пиломатериалов"},
    {SawdustShavings,               Waste,          "Опилки, стружка"},
    {LargeOffcuts,                  Waste,          "Крупные обрезки"},
    {PlywoodOffcuts,                Waste,          "Обрезки фанеры"},
    {Sawdust,                       Waste,          "Опилки"},
    {GrindingDust,                  Waste,          "Пыль шлифовальная"},
    {FreshPigManure,                Waste,          "Свежий свиной навоз"},
    {RottedPigManure,               Waste,          "Перепревший свиной навоз"},
    {ElectrodeStubs,                Waste,          "Огарки (электроды)"},
    {LimeSlag,                      Waste,          "Шлак известковый"},
    {CoalSlag,                      Waste,          "Шлак угольный"},
    {OilyRags,                      Waste,          "Промасленная ветошь"},
    {WornTyres,                     Waste,          "Шины изношенные"},
    {FerrousScrap,                  Waste,          "Лом черных металлов"},
    {NonFerrousScrap,               Waste,          "Лом цветных металлов"},
    {SpentElectrolyte,              Waste,          "Отработанный электролит"},
    {LeadScrap,                     Waste,          "Лом свинца"},
    {SpentAirFilters,               Waste,          "Отработанные  воздушные фильтра"},
    {SpentOilFilters,               Waste,          "Отработанные масляные фильтра"},
    {WashSludge,                    Waste,          "Ил из отстойника мойки"},
    {SpentMotorOil,                 Waste,          "Масла отработанные моторные"},
    {SpentGearOil,                  Waste,          "Масла отработанные трансмиссионные"},
    // kinds of vehicles
    {PassengerCar,                  Vehicle,        "Легковой"},
    {PetrolTruckOrBus,              Vehicle,        "Грузовой или автобус на бензине"},
    {DieselTruckOrBus,              Vehicle,        "Грузовой или автобус на диз.топливе"},
    {GasVehicle,                    Vehicle,        "Автомобиль на газе"},
    {RoadOrFarmMachine,             Vehicle,        "Строительно-дорожные машины или с\\х техника"},
    // fuels of mobile sources
    {Kerosene,                      Fuel,           "Керосин"},
    {PetrolAI93,                    Fuel,           "Бензин неэтилированный АИ-93"},
    {PetrolAI76,                    Fuel,           "Бензин неэтилированный АИ-76"},
    {DieselFuel,                    Fuel,           "Дизельное топливо"},
    {LiquefiedGas,                  Fuel,           "Сжиженный газ"},
    {CompressedNaturalGas,          Fuel,           "Сжатый природный газ"},
    // water pollutants
    {SuspendedMatter,               WaterPollutant, "Взвешенные вещества"},
    {BodTotal,                      WaterPollutant, "БПК полн."},
    {AmmoniumNitrogen,              WaterPollutant, "Азот аммонийный"},
    {Phosphates,                    WaterPollutant, "Фосфаты"},
    {Chlorides,                     WaterPollutant, "Хлориды"},
    {Surfactants,                   WaterPollutant, "СПАВ"},
    {PetroleumProducts,             WaterPollutant, "Нефтепродукты"},
    {Cod,                           WaterPollutant, "ХПК"},
    {TotalNitrogen,                 WaterPollutant, "Азот общий"},
    {AmmoniumNitrogenOfRunoff,      WaterPollutant, "Азот аммонийный"},
    {Phosphorus,                    WaterPollutant, "Фосфор"},
    {Potassium,                     WaterPollutant, "Калий"},
    {Iron,                          WaterPollutant, "Железо"},
    {Calcium,                       WaterPollutant, "Кальций"},
    {Magnesium,                     WaterPollutant, "Магний"},
    {Sulphates,                     WaterPollutant, "Сульфаты"},
    {Lignin,                        WaterPollutant, "Лигнин"},
    {ResinousMatter,                WaterPollutant, "Смолистые вещества"},
    {PhenolsInWater,                WaterPollutant, "Фенолы"},
    // further air pollutants of fuel combustion
    {BlackCarbon,                   AirPollutant,   "Углеводород черный (сажа)"},
    {FuelOilAshAsVanadium,          AirPollutant,   "Мазутная зола в пересчете на ванадий"},
    {SuspendedMatterInAir,          AirPollutant,   "Взвешенные вещества"},
    // further kinds of waste
    {IndustrialHouseholdWaste,      Waste,          "ТБО пром."},
    {FreshCattleManure,             Waste,          "Свежий навоз от КРС"},
    {RottedCattleManure,            Waste,          "Перепревший навоз от КРС"},
    {FreshSmallStockManure,         Waste,          "Свежий навоз от МРС"},
    {RottedSmallStockManure,        Waste,          "Перепревший навоз от МРС"},
    {BoardSawdustShavings,          Waste,          "Опилки, стружка"},
    {SpentFluorescentLamps,         Waste,          "Отработанные люминесцентные лампы"},
    {SpentBatteriesWithElectrolyte, Waste,          "Отработанные аккумуляторы с не слитым электролитом"},
    {SpentTyres,                    Waste,          "Отработанные покрышки"},
    {ConstructionWaste,             Waste,          "Строительные отходы"},
});
// clang-format on

}  // namespace catalogue

static_assert(catalogue::kRows.size() == SUBSTANCE_COUNT);
// Every row stands at the index of its entry.
constexpr bool rowsInIndexOrder() {
  std::size_t index = 0;
  for (const SubstanceRow& row : catalogue::kRows) {
    if (row.id != static_cast<Substance>(index++)) return false;
  }
  return true;
}
static_assert(rowsInIndexOrder());

constexpr std::size_t indexOf(Substance s) {
  return static_cast<std::size_t>(s);
}

constexpr SubstanceKind kindOf(std::size_t index) {
  return catalogue::kRows[index].kind;
}
constexpr SubstanceKind kindOf(Substance s) {
  return kindOf(indexOf(s));
}

// Whether a catalogue index, as the rate file or a grid row carries it, is an entry of
// that kind; an index outside the catalogue is of none.
constexpr bool isKind(int index, SubstanceKind kind) {
  return index >= 0 && static_cast<std::size_t>(index) < SUBSTANCE_COUNT &&
         kindOf(static_cast<std::size_t>(index)) == kind;
}

// The names by catalogue index.
inline constexpr std::array<std::string_view, SUBSTANCE_COUNT> SubstanceCatalogue = [] {
  std::array<std::string_view, SUBSTANCE_COUNT> names{};
  std::ranges::transform(catalogue::kRows, names.begin(), &SubstanceRow::name);
  return names;
}();

constexpr std::string_view nameOf(Substance s) {
  return SubstanceCatalogue[indexOf(s)];
}

// Checks for the tables of the source modules, at compile time: every row that names an
// entry (through the projection `substance`) names one of the expected kind, and where a
// row also spells the entry's name (through `name`), the spelling is the catalogue's.
template <class Rows, class Projection = std::identity>
constexpr bool allOfKind(const Rows& rows, SubstanceKind kind, Projection substance = {}) {
  return std::ranges::all_of(
      rows, [kind](Substance s) { return kindOf(s) == kind; }, substance);
}
template <class Rows, class Projection, class Name>
constexpr bool namedAsInCatalogue(const Rows& rows, Projection substance, Name name) {
  return std::ranges::all_of(rows, [&](const auto& row) {
    return nameOf(std::invoke(substance, row)) == std::invoke(name, row);
  });
}

// Cells by catalogue index; what a cell measures depends on the vector.
using SubstanceVector = std::array<double, SUBSTANCE_COUNT>;

constexpr double& cell(SubstanceVector& v, Substance s) {
  return v[indexOf(s)];
}
constexpr double cell(const SubstanceVector& v, Substance s) {
  return v[indexOf(s)];
}

// The program-wide sums of one calculation run.
struct Totals {
  SubstanceVector Main{};        // tonnes per year (fuels: the amounts as typed)
  SubstanceVector Runoff{};      // surface runoff, tonnes per year
  SubstanceVector WasteHalf1{};  // first half-year waste, cubic metres
  SubstanceVector WasteHalf2{};  // second half-year waste, tonnes
  void clear() { *this = Totals{}; }
};

}  // namespace core
