#pragma once
// Source module TToplivo: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox2, declared like a form file.
struct ToplivoControls {
  ToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox2;
  ui::CheckBox& CheckBox6;
  ui::Memo& Memo5;
};

class TToplivo {
 public:
  TToplivo(ToplivoControls& controls, core::SwitchListener& main);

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
  ToplivoControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
