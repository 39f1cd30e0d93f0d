#pragma once
// Source module TKorovi: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox3, declared like a form file.
struct KoroviControls {
  KoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox3;
  ui::CheckBox& CheckBox2;
  ui::Memo& Memo3;
};

class TKorovi {
 public:
  TKorovi(KoroviControls& controls, core::SwitchListener& main);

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
  KoroviControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
