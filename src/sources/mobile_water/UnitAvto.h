#pragma once
// Source module TAvto: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox22, declared like a form file.
struct AvtoControls {
  AvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox22;
  ui::CheckBox& CheckBox22;
  ui::Memo& Memo15;
};

class TAvto {
 public:
  TAvto(AvtoControls& controls, core::SwitchListener& main);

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
  AvtoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
