#pragma once
// Source module TKraska: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox4, declared like a form file.
struct KraskaControls {
  KraskaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox4;
  ui::CheckBox& CheckBox8;
  ui::Memo& Memo4;
};

class TKraska {
 public:
  TKraska(KraskaControls& controls, core::SwitchListener& main);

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
  KraskaControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
