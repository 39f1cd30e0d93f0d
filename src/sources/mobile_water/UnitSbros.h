#pragma once
// Source module TSbros: the domestic waste water of the staff, discharged onto the
// terrain. The working days in a year and the number of workers give the yearly tonnes
// of six water substances.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox23, declared like a form file.
struct SbrosControls {
  SbrosControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox23;
  ui::CheckBox& CheckBox23;
  ui::Label& Label69;
  ui::Edit& Edit29;
  ui::Label& Label70;
  ui::Edit& Edit30;
};

class TSbros {
 public:
  TSbros(SbrosControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  double Amount = 0;                // working days per year
  core::SubstanceVector Current{};  // tonnes per year

 private:
  SbrosControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
