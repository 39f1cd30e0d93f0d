#pragma once
// Source module THleb: the bakery, from the yearly output of bread and bakery products.
// One entry, never logged; its group carries no popup menu.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "core/OneAmount.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox1, declared like a form file.
struct HlebControls {
  HlebControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox1;
  ui::CheckBox& CheckBox1;
  ui::Label& Label4;
  ui::Edit& Edit1;  // tonnes of products per year
  ui::Label& Label5;
};

class THleb {
 public:
  THleb(HlebControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  double Amount = 0;                // tonnes of products per year
  core::SubstanceVector Current{};  // tonnes per year

 private:
  core::GroupSwitch switch_;
  core::OneAmount amount_;
};

}  // namespace sources
