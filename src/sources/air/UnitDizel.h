#pragma once
// Source module TDizel: stationary diesel plants (generators and other engines that
// stand in one place). The fuel burnt in a year times the factors of the plant's group,
// before or after its capital repair.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox10, declared like a form file.
struct DizelControls {
  DizelControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox10;
  ui::CheckBox& CheckBox9;
  ui::RadioButton& RadioButton3;
  ui::RadioButton& RadioButton4;
  ui::Label& Label32;
  ui::ComboBox& ComboBox11;
  ui::Label& Label33;
  ui::Edit& Edit11;
  ui::Memo& Memo6;
};

class TDizel {
 public:
  TDizel(DizelControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void ComboBox11Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(GroupIndex, Amount, Current); }

  int GroupIndex = -1;
  double Amount = 0;  // tonnes of fuel per year
  core::SubstanceVector Current{};
  core::EntryLog entries;

 private:
  // The factors of the chosen group and state for `tonnes` of fuel; AddEntry and Preview
  // share them.
  core::SubstanceVector amountsOf(double tonnes) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void ReadAmount();
  // 0 before capital repair, 1 after: read from the radio buttons when computing.
  int State() const;
  const ui::RadioButton& SelectedState() const;

  DizelControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
