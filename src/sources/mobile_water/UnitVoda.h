#pragma once
// Source module TVoda: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox24, declared like a form file.
struct VodaControls {
  VodaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox24;
  ui::CheckBox& CheckBox24;
};

class TVoda {
 public:
  TVoda(VodaControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  VodaControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
