#pragma once
// Source module TKorovi: animal housing. The kind of animals and the number of head give
// the yearly emissions of ten pollutants of livestock buildings.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox3, declared like a form file.
struct KoroviControls {
  KoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox3;
  ui::CheckBox& CheckBox2;
  ui::Label& Label17;
  ui::ComboBox& ComboBox2;
  ui::Label& Label8;
  ui::Edit& Edit3;
  ui::Label& Label9;
  ui::Memo& Memo3;
};

class TKorovi {
 public:
  TKorovi(KoroviControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox2: the kind of animals completes the entry.
  void ComboBox2Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(AnimalIndex, Amount, Current); }

  std::int32_t AnimalIndex = -1;    // row of AnimalTypes, -1 when none
  double Amount = 0;                // number of head
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The formulas for `head` animals of the chosen kind; AddEntry and Preview share them.
  core::SubstanceVector amountsOf(double head) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  KoroviControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
