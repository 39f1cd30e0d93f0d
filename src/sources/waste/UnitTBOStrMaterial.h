#pragma once
// Source module TTBOStrMaterial: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox28, declared like a form file.
struct TBOStrMaterialControls {
  TBOStrMaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox28;
  ui::CheckBox& CheckBox31;
};

class TTBOStrMaterial {
 public:
  TTBOStrMaterial(TBOStrMaterialControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  TBOStrMaterialControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
