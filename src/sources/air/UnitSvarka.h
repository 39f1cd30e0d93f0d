#pragma once
// Source module TSvarka: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox13, declared like a form file.
struct SvarkaControls {
  SvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox13;
  ui::CheckBox& CheckBox12;
  ui::Memo& Memo8;
};

class TSvarka {
 public:
  TSvarka(SvarkaControls& controls, core::SwitchListener& main);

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
  SvarkaControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
