#pragma once
// Source module TTBODerevo: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox17, declared like a form file.
struct TBODerevoControls {
  TBODerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox17;
  ui::CheckBox& CheckBox16;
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
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};
  core::SubstanceVector CurrentHalf1{};
  core::SubstanceVector CurrentHalf2{};
  core::AddedEntries entries;

 private:
  TBODerevoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
