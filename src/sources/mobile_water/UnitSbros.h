#pragma once
// Source module TSbros: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox23, declared like a form file.
struct SbrosControls {
  SbrosControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox23;
  ui::CheckBox& CheckBox23;
};

class TSbros {
 public:
  TSbros(SbrosControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  SbrosControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
