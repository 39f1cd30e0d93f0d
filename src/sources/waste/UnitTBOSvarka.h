#pragma once
// Source module TTBOSvarka: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox19, declared like a form file.
struct TBOSvarkaControls {
  TBOSvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox19;
  ui::CheckBox& CheckBox18;
  ui::Memo& Memo13;
};

class TTBOSvarka {
 public:
  TTBOSvarka(TBOSvarkaControls& controls, core::SwitchListener& main);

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
  TBOSvarkaControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
