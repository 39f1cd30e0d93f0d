#pragma once
// Source module TTBOAvto: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox21, declared like a form file.
struct TBOAvtoControls {
  TBOAvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox21;
  ui::CheckBox& CheckBox20;
  ui::Memo& Memo14;
};

class TTBOAvto {
 public:
  TTBOAvto(TBOAvtoControls& controls, core::SwitchListener& main);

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
  TBOAvtoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
