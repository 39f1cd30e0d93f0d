#pragma once
// Source module TTBOVid: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox16, declared like a form file.
struct TBOVidControls {
  TBOVidControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox16;
  ui::CheckBox& CheckBox15;
  ui::Memo& Memo16;
};

class TTBOVid {
 public:
  TTBOVid(TBOVidControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;

  core::SubstanceVector Current{};
  core::SubstanceVector CurrentHalf1{};
  core::SubstanceVector CurrentHalf2{};
  core::AddedEntries entries;

 private:
  TBOVidControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
