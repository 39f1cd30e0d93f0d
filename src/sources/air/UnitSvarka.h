#pragma once
// Source module TSvarka: welding, surfacing, gas welding and the cutting of metals. The
// mass of material consumed in a year, or for cutting the working days and the net
// cutting hours per day, times the emission factors of the material.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox13, declared like a form file.
struct SvarkaControls {
  SvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox13;
  ui::CheckBox& CheckBox12;
  ui::Label& Label35;
  ui::ComboBox& ComboBox14;
  ui::Label& Label38;
  ui::ComboBox& ComboBox15;
  ui::Label& Label39;
  ui::Edit& Edit14;
  ui::Label& Label40;
  ui::Label& Label42;
  ui::Edit& Edit12;
  ui::Label& Label43;
  ui::Memo& Memo8;
};

class TSvarka {
 public:
  TSvarka(SvarkaControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void ComboBox14Change();
  void ComboBox15Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(KindIndex, GradeIndex, Amount, Current); }

  int KindIndex = -1;
  int GradeIndex = -1;
  double Amount = 0;  // kilograms per year, or days per year for cutting
  core::SubstanceVector Current{};
  core::EntryLog entries;

 private:
  // The factors of the chosen grade for kg/year (or days/year and hours/day of cutting);
  // AddEntry and Preview share them.
  core::SubstanceVector amountsOf(double amount, double hoursPerDay) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  // Amount from Edit14; returns the hours per day of Edit12, parsed for every kind.
  double ReadAmount();
  bool Chosen() const;
  // The quantity captions and the cutting inputs, for cutting or for any other kind.
  void ShowCuttingInputs(bool cutting);

  SvarkaControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
