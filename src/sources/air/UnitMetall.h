#pragma once
// Source module TMetall: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox11, declared like a form file.
struct MetallControls {
  MetallControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox11;
  ui::CheckBox& CheckBox10;
  ui::Memo& Memo7;
};

class TMetall {
 public:
  TMetall(MetallControls& controls, core::SwitchListener& main);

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
  MetallControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
