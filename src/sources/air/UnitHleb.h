#pragma once
// Source module THleb: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox1, declared like a form file.
struct HlebControls {
  HlebControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox1;
  ui::CheckBox& CheckBox1;
};

class THleb {
 public:
  THleb(HlebControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  HlebControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
