#pragma once
// Source module TTBOAvto: the yearly waste of the vehicle fleet by norms per vehicle
// kind (most waste by the average mileage, the oils by the fuel burned), or the actual
// mass of one waste typed instead.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox21, declared like a form file.
struct TBOAvtoControls {
  TBOAvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox21;
  ui::CheckBox& CheckBox20;
  ui::Label& Label62;
  ui::ComboBox& ComboBox22;
  ui::Label& Label67;
  ui::Edit& Edit28;
  ui::Label& Label64;
  ui::Edit& Edit25;
  ui::CheckBox& CheckBox21;
  ui::CheckBox& CheckBox29;
  ui::Panel& Panel3;
  ui::Label& Label77;
  ui::ComboBox& ComboBox25;
  ui::Label& Label78;
  ui::Edit& Edit35;
  ui::Memo& Memo14;
};

class TTBOAvto {
 public:
  TTBOAvto(TBOAvtoControls& controls, core::SwitchListener& main);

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
  auto entryFields() { return std::tie(KindIndex, Amount, Washing, Current); }

  int KindIndex = -1;
  double Amount = 0;  // average mileage, thousands of km
  bool Washing = false;
  core::SubstanceVector Current{};
  core::EntryLog entries;

 private:
  // The actual mass's waste, if one is chosen in ComboBox25.
  const core::Substance* ActualWaste() const;
  // The actual mass and the norms of the chosen vehicle for its mileage; AddEntry and
  // Preview share them.
  core::SubstanceVector amountsOf(double mileageTyped, bool washing) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void KindChosen();
  void ActualMassToggled();

  TBOAvtoControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
