#pragma once
// Source module TTBOToplivo: the slag of the heating boilers, from the tonnes of coal
// burned in the year.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "core/OneAmount.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox20, declared like a form file.
struct TBOToplivoControls {
  TBOToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox20;
  ui::CheckBox& CheckBox19;
  ui::Label& Label63;
  ui::Edit& Edit24;
};

class TTBOToplivo {
 public:
  TTBOToplivo(TBOToplivoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  double Amount = 0;  // tonnes of coal burned
  core::SubstanceVector Current{};

 private:
  core::GroupSwitch switch_;
  core::OneAmount amount_;
};

}  // namespace sources
