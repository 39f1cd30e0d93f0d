#pragma once
// The order in which the modules are created and computed, and what each adds into
// which total: kept here once.

#include <array>
#include <string_view>

#include "app/Modules.h"

namespace app {

enum class ModuleId {
  Toplivo,
  Kraska,
  Hleb,
  Korovi,
  Zerno,
  Derevo,
  AZS,
  Dizel,
  Metall,
  Svarka,
  Material,
  Akkumulator,
  TBOVid,
  TBODerevo,
  TBOKorovi,
  TBOSvarka,
  TBOToplivo,
  TBOAvto,
  TBOLamp,
  TBOStrMaterial,
  Avto,
  Sbros,
  Voda,
};

// What a module adds in the calculation run.
enum class Into {
  MainCurrent,               // Totals.Main += Current
  MainCurrentAdded,          // Totals.Main += Current + Added
  MainCurrentAddedHalfYear,  // as above, and both half-year totals += CurrentHalfN + AddedHalfN
  RunoffCurrent,             // Totals.Runoff += Current
};

struct SourceRow {
  ModuleId id;
  std::string_view className;
  Into into;
};

// In the order of creation and of the calculation run.
inline constexpr std::array<SourceRow, 23> kSources = {{
    {ModuleId::Toplivo, "TToplivo", Into::MainCurrentAdded},
    {ModuleId::Kraska, "TKraska", Into::MainCurrentAdded},
    {ModuleId::Hleb, "THleb", Into::MainCurrent},
    {ModuleId::Korovi, "TKorovi", Into::MainCurrentAdded},
    {ModuleId::Zerno, "TZerno", Into::MainCurrent},
    {ModuleId::Derevo, "TDerevo", Into::MainCurrentAdded},
    {ModuleId::AZS, "TAZS", Into::MainCurrentAdded},
    {ModuleId::Dizel, "TDizel", Into::MainCurrentAdded},
    {ModuleId::Metall, "TMetall", Into::MainCurrentAdded},
    {ModuleId::Svarka, "TSvarka", Into::MainCurrentAdded},
    {ModuleId::Material, "TMaterial", Into::MainCurrentAdded},
    {ModuleId::Akkumulator, "TAkkumulator", Into::MainCurrentAdded},
    {ModuleId::TBOVid, "TTBOVid", Into::MainCurrentAddedHalfYear},
    {ModuleId::TBODerevo, "TTBODerevo", Into::MainCurrentAddedHalfYear},
    {ModuleId::TBOKorovi, "TTBOKorovi", Into::MainCurrentAdded},
    {ModuleId::TBOSvarka, "TTBOSvarka", Into::MainCurrentAdded},
    {ModuleId::TBOToplivo, "TTBOToplivo", Into::MainCurrent},
    {ModuleId::TBOAvto, "TTBOAvto", Into::MainCurrentAdded},
    {ModuleId::TBOLamp, "TTBOLamp", Into::MainCurrent},
    {ModuleId::TBOStrMaterial, "TTBOStrMaterial", Into::MainCurrent},
    {ModuleId::Avto, "TAvto", Into::MainCurrentAdded},
    {ModuleId::Sbros, "TSbros", Into::MainCurrent},
    {ModuleId::Voda, "TVoda", Into::RunoffCurrent},
}};

// Calls f with the module of that id.
template <class F>
void visit(Modules& m, ModuleId id, F&& f) {
  switch (id) {
    case ModuleId::Toplivo:
      f(*m.toplivo);
      return;
    case ModuleId::Kraska:
      f(*m.kraska);
      return;
    case ModuleId::Hleb:
      f(*m.hleb);
      return;
    case ModuleId::Korovi:
      f(*m.korovi);
      return;
    case ModuleId::Zerno:
      f(*m.zerno);
      return;
    case ModuleId::Derevo:
      f(*m.derevo);
      return;
    case ModuleId::AZS:
      f(*m.azs);
      return;
    case ModuleId::Dizel:
      f(*m.dizel);
      return;
    case ModuleId::Metall:
      f(*m.metall);
      return;
    case ModuleId::Svarka:
      f(*m.svarka);
      return;
    case ModuleId::Material:
      f(*m.material);
      return;
    case ModuleId::Akkumulator:
      f(*m.akkumulator);
      return;
    case ModuleId::TBOVid:
      f(*m.tboVid);
      return;
    case ModuleId::TBODerevo:
      f(*m.tboDerevo);
      return;
    case ModuleId::TBOKorovi:
      f(*m.tboKorovi);
      return;
    case ModuleId::TBOSvarka:
      f(*m.tboSvarka);
      return;
    case ModuleId::TBOToplivo:
      f(*m.tboToplivo);
      return;
    case ModuleId::TBOAvto:
      f(*m.tboAvto);
      return;
    case ModuleId::TBOLamp:
      f(*m.tboLamp);
      return;
    case ModuleId::TBOStrMaterial:
      f(*m.tboStrMaterial);
      return;
    case ModuleId::Avto:
      f(*m.avto);
      return;
    case ModuleId::Sbros:
      f(*m.sbros);
      return;
    case ModuleId::Voda:
      f(*m.voda);
      return;
  }
}

// The group box and the switch of a module.
ui::GroupBox& groupBoxOf(SourceGroups& g, ModuleId id);
ui::CheckBox& switchOf(SourceGroups& g, ModuleId id);

}  // namespace app
