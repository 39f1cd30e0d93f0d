#pragma once
// Source module TTBOLamp: spent fluorescent lamps, recorded by their actual mass.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "core/OneAmount.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox27, declared like a form file.
struct TBOLampControls {
  TBOLampControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox27;
  ui::CheckBox& CheckBox30;
  ui::Label& Label53;
  ui::Edit& Edit27;
};

class TTBOLamp {
 public:
  TTBOLamp(TBOLampControls& controls, core::SwitchListener& main);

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
