#pragma once
// Source module TToplivo: the enterprise's heating, a hot-water boiler or a stove and the
// fuel it burned in the year; several boiler entries can be added.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox2, declared like a form file.
struct ToplivoControls {
  ToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox2;
  ui::CheckBox& CheckBox6;
  ui::Label& Label3;
  ui::ComboBox& ComboBox1;  // boiler types
  ui::Label& Label2;
  ui::ComboBox& ComboBox5;  // fuels of the chosen type
  ui::Label& Label6;
  ui::Edit& Edit2;    // yearly amount of fuel
  ui::Label& Label7;  // unit of the chosen fuel
  ui::Memo& Memo5;
};

class TToplivo {
 public:
  TToplivo(ToplivoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(BoilerIndex, FuelIndex, Amount, Current); }

  std::int32_t BoilerIndex = -1;
  std::int32_t FuelIndex = -1;
  double Amount = 0;                // yearly fuel, in the unit of the chosen fuel
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  bool Chosen() const;
  // The formulas of the chosen fuel for `amount` in its unit; AddEntry and Preview share them.
  core::SubstanceVector amountsOf(double amount) const;
  // The lines that the entry logs.
  std::vector<std::string> Lines() const;
  void ComboBox1Change();
  void ComboBox5Change();

  ToplivoControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
