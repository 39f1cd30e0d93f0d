#pragma once
// Source module TTBOToplivo: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox20, declared like a form file.
struct TBOToplivoControls {
  TBOToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox20;
  ui::CheckBox& CheckBox19;
};

class TTBOToplivo {
 public:
  TTBOToplivo(TBOToplivoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  TBOToplivoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
