#pragma once
// Source module TTBOSvarka: the solid waste of welding, from the tonnes of material
// consumed in the year (electrodes leave stubs, gas welding's calcium carbide leaves
// lime slag).

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox19, declared like a form file.
struct TBOSvarkaControls {
  TBOSvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox19;
  ui::CheckBox& CheckBox18;
  ui::Label& Label59;
  ui::ComboBox& ComboBox21;
  ui::Label& Label60;
  ui::Edit& Edit23;
  ui::Label& Label61;
  ui::Memo& Memo13;
};

class TTBOSvarka {
 public:
  TTBOSvarka(TBOSvarkaControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(KindIndex, Amount, Current); }

  int KindIndex = -1;
  double Amount = 0;  // tonnes of material consumed
  core::SubstanceVector Current{};
  core::EntryLog entries;

 private:
  // The waste of the chosen kind for the material typed; AddEntry and Preview share it.
  core::SubstanceVector amountsOf(double amount) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void KindChosen();

  TBOSvarkaControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
