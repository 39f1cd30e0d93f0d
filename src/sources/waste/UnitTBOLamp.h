#pragma once
// Source module TTBOLamp: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox27, declared like a form file.
struct TBOLampControls {
  TBOLampControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox27;
  ui::CheckBox& CheckBox30;
};

class TTBOLamp {
 public:
  TTBOLamp(TBOLampControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  TBOLampControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
