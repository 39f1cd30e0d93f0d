#include "app/Unit1.h"

#include "core/Number.h"

namespace app {

namespace {

// The group box that each item of a source list shows.
constexpr std::array<ModuleId, 12> kAirItems = {
    ModuleId::Toplivo, ModuleId::Kraska, ModuleId::Hleb,     ModuleId::Korovi,
    ModuleId::Zerno,   ModuleId::Derevo, ModuleId::AZS,      ModuleId::Dizel,
    ModuleId::Metall,  ModuleId::Svarka, ModuleId::Material, ModuleId::Akkumulator,
};
constexpr std::array<ModuleId, 8> kWasteItems = {
    ModuleId::TBOVid,     ModuleId::TBODerevo, ModuleId::TBOKorovi, ModuleId::TBOSvarka,
    ModuleId::TBOToplivo, ModuleId::TBOAvto,   ModuleId::TBOLamp,   ModuleId::TBOStrMaterial,
};
// The media of index 2 to 4 have one group each.
constexpr std::array<ModuleId, 3> kMediumGroups = {ModuleId::Avto, ModuleId::Sbros, ModuleId::Voda};

// "Добавить": the list item whose module adds an entry; the single-entry items are absent.
struct Route {
  int item;
  ModuleId module;
};
constexpr std::array<Route, 10> kAirRoutes = {{
    {0, ModuleId::Toplivo},
    {1, ModuleId::Kraska},
    {3, ModuleId::Korovi},
    {5, ModuleId::Derevo},
    {6, ModuleId::AZS},
    {7, ModuleId::Dizel},
    {8, ModuleId::Metall},
    {9, ModuleId::Svarka},
    {10, ModuleId::Material},
    {11, ModuleId::Akkumulator},
}};
constexpr std::array<Route, 5> kWasteRoutes = {{
    {0, ModuleId::TBOVid},
    {1, ModuleId::TBODerevo},
    {2, ModuleId::TBOKorovi},
    {3, ModuleId::TBOSvarka},
    {5, ModuleId::TBOAvto},
}};
constexpr int kMobileMedium = 2;

template <class M>
void start(M& module) {
  module.Setup();
  if constexpr (requires { module.ResetEntry(false); }) {
    module.ResetEntry(false);
  } else if constexpr (requires { module.ResetEntry(); }) {
    module.ResetEntry();
  }
  module.EnableInputs(false);
}

// Totals += the module's vectors, cell by cell in the checked extended type: an overflow
// is the floating-point error, never an infinity in a total.
void add(core::SubstanceVector& total, const core::SubstanceVector& a) {
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    total[i] = (core::Ext(total[i]) + a[i]).toDouble();
  }
}
void add(core::SubstanceVector& total, const core::SubstanceVector& a,
         const core::SubstanceVector& b) {
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    total[i] = (core::Ext(total[i]) + a[i] + b[i]).toDouble();
  }
}

template <class M>
void contribute(core::Totals& t, const M& m, Into into) {
  switch (into) {
    case Into::MainCurrent:
      add(t.Main, m.Current);
      return;
    case Into::RunoffCurrent:
      add(t.Runoff, m.Current);
      return;
    case Into::MainCurrentAdded:
    case Into::MainCurrentAddedHalfYear:
      if constexpr (requires { m.entries.Added; }) {
        add(t.Main, m.Current, m.entries.Added);
        if constexpr (requires { m.CurrentHalf1; }) {
          if (into == Into::MainCurrentAddedHalfYear) {
            add(t.WasteHalf1, m.CurrentHalf1, m.entries.AddedHalf1);
            add(t.WasteHalf2, m.CurrentHalf2, m.entries.AddedHalf2);
          }
        }
      }
      return;
  }
}

}  // namespace

void TForm1::createModules() {
  auto& m = modules_;
  auto& g = groups;
  m.toplivo = std::make_unique<sources::TToplivo>(g.toplivo, *this);
  m.kraska = std::make_unique<sources::TKraska>(g.kraska, *this);
  m.hleb = std::make_unique<sources::THleb>(g.hleb, *this);
  m.korovi = std::make_unique<sources::TKorovi>(g.korovi, *this);
  m.zerno = std::make_unique<sources::TZerno>(g.zerno, *this);
  m.derevo = std::make_unique<sources::TDerevo>(g.derevo, *this);
  m.azs = std::make_unique<sources::TAZS>(g.azs, *this);
  m.dizel = std::make_unique<sources::TDizel>(g.dizel, *this);
  m.metall = std::make_unique<sources::TMetall>(g.metall, *this);
  m.svarka = std::make_unique<sources::TSvarka>(g.svarka, *this);
  m.material = std::make_unique<sources::TMaterial>(g.material, *this);
  m.akkumulator = std::make_unique<sources::TAkkumulator>(g.akkumulator, *this);
  m.tboVid = std::make_unique<sources::TTBOVid>(g.tboVid, *this);
  m.tboDerevo = std::make_unique<sources::TTBODerevo>(g.tboDerevo, *this);
  m.tboKorovi = std::make_unique<sources::TTBOKorovi>(g.tboKorovi, *this);
  m.tboSvarka = std::make_unique<sources::TTBOSvarka>(g.tboSvarka, *this);
  m.tboToplivo = std::make_unique<sources::TTBOToplivo>(g.tboToplivo, *this);
  m.tboAvto = std::make_unique<sources::TTBOAvto>(g.tboAvto, *this);
  m.tboLamp = std::make_unique<sources::TTBOLamp>(g.tboLamp, *this);
  m.tboStrMaterial = std::make_unique<sources::TTBOStrMaterial>(g.tboStrMaterial, *this);
  m.avto = std::make_unique<sources::TAvto>(g.avto, *this);
  m.sbros = std::make_unique<sources::TSbros>(g.sbros, *this);
  m.voda = std::make_unique<sources::TVoda>(g.voda, *this);
}

void TForm1::FormCreate() {
  switchedOnCount_ = 0;
  GroupBoxFalse();
  ComboBox10.setItemIndex(0);
  ComboBox10Change();
  createModules();
  // Each module gets its start calls at once, in the order of creation.
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [](auto& module) { start(module); });
  }
}

void TForm1::GroupBoxFalse() {
  for (const SourceRow& row : kSources) groupBoxOf(groups, row.id).setVisible(false);
}

void TForm1::ComboBox10Change() {
  ListBox1.setVisible(false);
  ListBox2.setVisible(false);
  const int medium = ComboBox10.itemIndex();
  if (medium == 0) {
    ListBox1.setVisible(true);
    ListBox1Click();
  } else if (medium == 1) {
    ListBox2.setVisible(true);
    ListBox2Click();
  } else if (medium >= 2 && medium <= 4) {
    GroupBoxFalse();
    groupBoxOf(groups, kMediumGroups[static_cast<std::size_t>(medium - 2)]).setVisible(true);
  }
}

void TForm1::ListBox1Click() {
  GroupBoxFalse();
  const int item = ListBox1.itemIndex();
  if (core::picks(item, kAirItems.size())) {
    groupBoxOf(groups, kAirItems[static_cast<std::size_t>(item)]).setVisible(true);
  }
}

void TForm1::ListBox2Click() {
  GroupBoxFalse();
  const int item = ListBox2.itemIndex();
  if (core::picks(item, kWasteItems.size())) {
    groupBoxOf(groups, kWasteItems[static_cast<std::size_t>(item)]).setVisible(true);
  }
}

void TForm1::N1Click() {
  auto route = [this](const auto& routes, int item) {
    for (const Route& r : routes) {
      if (r.item == item) {
        visit(modules_, r.module, [](auto& module) {
          if constexpr (requires { module.AddEntry(); }) module.AddEntry();
        });
      }
    }
  };
  if (ListBox1.visible()) route(kAirRoutes, ListBox1.itemIndex());
  if (ListBox2.visible()) route(kWasteRoutes, ListBox2.itemIndex());
  if (ComboBox10.itemIndex() == kMobileMedium) {
    std::array<Route, 1> mobile{{{kMobileMedium, ModuleId::Avto}}};
    route(mobile, kMobileMedium);
  }
}

void TForm1::Proverka_sbros(bool on) {
  if (on) {
    ++switchedOnCount_;
  } else {
    --switchedOnCount_;  // 8-bit, wrapping
  }
  BitBtn2.setEnabled(switchedOnCount_ > 0);
}

void TForm1::BitBtn2Click() {
  for (const SourceRow& row : kSources) switchOf(groups, row.id).setChecked(false);
}

void TForm1::BitBtn1Click() {
  totals_.clear();
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [](auto& module) { module.Compute(); });
  }
  // Summed aside, so that a run stopped by an overflow leaves the totals at zero.
  core::Totals sums;
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [&](auto& module) { contribute(sums, module, row.into); });
  }
  totals_ = sums;
  if (showPayment_) showPayment_();
}

}  // namespace app
