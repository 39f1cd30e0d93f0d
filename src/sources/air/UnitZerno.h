#pragma once
// Source module TZerno: grain storage, from the yearly mass of grain handled. One entry,
// never logged; its group carries no popup menu.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "core/OneAmount.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox6, declared like a form file.
struct ZernoControls {
  ZernoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox6;
  ui::CheckBox& CheckBox3;
  ui::Label& Label1;
  ui::Edit& Edit4;  // tonnes of grain per year
  ui::Label& Label18;
};

class TZerno {
 public:
  TZerno(ZernoControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  double Amount = 0;                // tonnes of grain per year
  core::SubstanceVector Current{};  // tonnes per year

 private:
  core::GroupSwitch switch_;
  core::OneAmount amount_;
};

}  // namespace sources
