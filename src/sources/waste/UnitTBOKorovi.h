#pragma once
// Source module TTBOKorovi: the manure of a livestock complex as waste. The user gives the
// animals, fresh or rotted manure and the mass; no norms are computed.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox18, declared like a form file.
struct TBOKoroviControls {
  TBOKoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox18;
  ui::CheckBox& CheckBox17;
  ui::RadioButton& RadioButton5;
  ui::RadioButton& RadioButton6;
  ui::Label& Label57;
  ui::ComboBox& ComboBox20;
  ui::Label& Label58;
  ui::Edit& Edit22;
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
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(KindIndex, Amount, Current); }

  std::int32_t KindIndex = -1;      // row of the animals table chosen in ComboBox20
  double Amount = 0;                // Edit22, tonnes of manure
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The manure of the chosen animals and kind, in tonnes; AddEntry and Preview share it.
  core::SubstanceVector amountsOf(double tonnes) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void ComboBox20Change();                 // kind chosen
  void ReadAmount();
  const ui::RadioButton& checkedManure() const;

  TBOKoroviControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
