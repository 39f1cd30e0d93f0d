#pragma once
// Source module TDizel: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox10, declared like a form file.
struct DizelControls {
  DizelControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox10;
  ui::CheckBox& CheckBox9;
  ui::Memo& Memo6;
};

class TDizel {
 public:
  TDizel(DizelControls& controls, core::SwitchListener& main);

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
  DizelControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
