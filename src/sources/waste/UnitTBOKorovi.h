#pragma once
// Source module TTBOKorovi: not yet built beyond its switch.

#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox18, declared like a form file.
struct TBOKoroviControls {
  TBOKoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox18;
  ui::CheckBox& CheckBox17;
  ui::Memo& Memo12;
};

class TTBOKorovi {
 public:
  TTBOKorovi(TBOKoroviControls& controls, core::SwitchListener& main);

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
  TBOKoroviControls& c_;
  core::SwitchListener& main_;
};

}  // namespace sources
