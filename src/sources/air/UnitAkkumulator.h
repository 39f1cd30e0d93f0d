#pragma once
// Source module TAkkumulator: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox15, declared like a form file.
struct AkkumulatorControls {
  AkkumulatorControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox15;
  ui::CheckBox& CheckBox14;
  ui::Memo& Memo10;
};

class TAkkumulator {
 public:
  TAkkumulator(AkkumulatorControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};
  core::AddedEntries entries;

 private:
  AkkumulatorControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
