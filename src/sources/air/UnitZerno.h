#pragma once
// Source module TZerno: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox6, declared like a form file.
struct ZernoControls {
  ZernoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox6;
  ui::CheckBox& CheckBox3;
};

class TZerno {
 public:
  TZerno(ZernoControls& controls, core::SwitchListener& main);

  void Setup();
  void EnableInputs(bool on);
  void Compute();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};

 private:
  ZernoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
