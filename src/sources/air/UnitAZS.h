#pragma once
// Source module TAZS: a filling station. The product and its yearly quantity, in tonnes
// or in cubic metres, give the vapours of its receiving and dispensing.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox9, declared like a form file.
struct AZSControls {
  AZSControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox9;
  ui::CheckBox& CheckBox7;
  ui::Label& Label29;
  ui::ComboBox& ComboBox9;
  ui::Label& Label30;
  ui::Edit& Edit10;
  ui::RadioButton& RadioButton1;  // tonnes
  ui::RadioButton& RadioButton2;  // cubic metres, with the raised digit of Label31
  ui::Label& Label31;
  ui::Memo& Memo1;
};

class TAZS {
 public:
  TAZS(AZSControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox9: the product completes the entry.
  void ComboBox9Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(FuelIndex, Amount, Current); }

  std::int32_t FuelIndex = -1;      // row of FillingStationFuels, -1 when none
  double Amount = 0;                // tonnes per year, converted from cubic metres when needed
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The quantity typed, in tonnes (converted from cubic metres when they are chosen).
  double Tonnes() const;
  // The factors of the chosen product; AddEntry and Preview share them.
  core::SubstanceVector amountsOf(double tonnes) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  AZSControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
