#pragma once
// Source module TTBODerevo: the waste of woodworking (trimmings, sawdust, shavings,
// grinding dust) as fixed shares of the raw material processed, or the actual masses of
// waste. Half-year accounting: sawn wood goes into the half-year vectors (cubic metres
// for the first half-year, tonnes for the second), the other materials into the yearly
// tonnes.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox17, declared like a form file.
struct TBODerevoControls {
  TBODerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox17;
  ui::CheckBox& CheckBox16;
  ui::Label& Label55;
  ui::ComboBox& ComboBox19;
  ui::CheckBox& CheckBox32;
  ui::Label& Label56;
  ui::Edit& Edit21;
  ui::Label& Label52;
  ui::Edit& Edit26;
  ui::Memo& Memo11;
};

class TTBODerevo {
 public:
  TTBODerevo(TBODerevoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(KindIndex, Amount, Current, CurrentHalf1, CurrentHalf2); }

  std::int32_t KindIndex = -1;  // row of the materials table chosen in ComboBox19
  // Edit21: sawn wood of the first half-year in cubic metres, other materials per year in
  // tonnes (raw material, or the actual waste).
  double Amount = 0;
  core::SubstanceVector Current{};       // tonnes per year
  core::SubstanceVector CurrentHalf1{};  // cubic metres
  core::SubstanceVector CurrentHalf2{};  // tonnes
  core::EntryLog entries;

 private:
  // The waste of the chosen material from the raw (or actual) amounts of the year or of
  // the two half-years (no lines); AddEntry and Preview share it.
  core::EntryPreview amountsOf(double raw, double second) const;
  double Second() const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void ComboBox19Change();                 // kind chosen
  void CheckBox32Click();                  // actual mass toggled
  void ReadAmount();
  bool timber() const;
  bool actualMass() const;

  TBODerevoControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
