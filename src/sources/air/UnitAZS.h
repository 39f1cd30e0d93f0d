#pragma once
// Source module TAZS: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox9, declared like a form file.
struct AZSControls {
  AZSControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox9;
  ui::CheckBox& CheckBox7;
  ui::Memo& Memo1;
};

class TAZS {
 public:
  TAZS(AZSControls& controls, core::SwitchListener& main);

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
  AZSControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
