#pragma once
// Source module TAkkumulator: charging lead-acid batteries. The grade of battery and the
// number of charges in a year give the yearly sulphuric acid mist.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox15, declared like a form file.
struct AkkumulatorControls {
  AkkumulatorControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox15;
  ui::CheckBox& CheckBox14;
  ui::Label& Label47;
  ui::ComboBox& ComboBox17;
  ui::Label& Label49;
  ui::Edit& Edit18;
  ui::Memo& Memo10;
};

class TAkkumulator {
 public:
  TAkkumulator(AkkumulatorControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox17: the grade completes the entry.
  void ComboBox17Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(BatteryIndex, Amount, Current); }

  std::int32_t BatteryIndex = -1;   // row of BatteryGrades, -1 when none
  double Amount = 0;                // charges per year
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The acid mist of the chosen grade for a number of charges; AddEntry and Preview share it.
  core::SubstanceVector amountsOf(double charges) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  AkkumulatorControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
