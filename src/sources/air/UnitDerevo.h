#pragma once
// Source module TDerevo: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox7, declared like a form file.
struct DerevoControls {
  DerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox7;
  ui::CheckBox& CheckBox4;
  ui::Memo& Memo2;
};

class TDerevo {
 public:
  TDerevo(DerevoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};
  core::AddedEntries entries;

 private:
  DerevoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
