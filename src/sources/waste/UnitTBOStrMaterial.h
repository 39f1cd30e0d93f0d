#pragma once
// Source module TTBOStrMaterial: construction waste, recorded by their actual mass.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "core/OneAmount.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox28, declared like a form file.
struct TBOStrMaterialControls {
  TBOStrMaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox28;
  ui::CheckBox& CheckBox31;
  ui::Label& Label65;
  ui::Edit& Edit36;
};

class TTBOStrMaterial {
 public:
  TTBOStrMaterial(TBOStrMaterialControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  double Amount = 0;  // tonnes
  core::SubstanceVector Current{};

 private:
  core::GroupSwitch switch_;
  core::OneAmount amount_;
};

}  // namespace sources
