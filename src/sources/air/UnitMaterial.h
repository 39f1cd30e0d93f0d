#pragma once
// Source module TMaterial: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox14, declared like a form file.
struct MaterialControls {
  MaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox14;
  ui::CheckBox& CheckBox13;
  ui::Memo& Memo9;
};

class TMaterial {
 public:
  TMaterial(MaterialControls& controls, core::SwitchListener& main);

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
  MaterialControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
