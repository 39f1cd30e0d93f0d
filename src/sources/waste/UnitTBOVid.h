#pragma once
// Source module TTBOVid: the solid household waste of the enterprise and of the
// establishments of its social sphere, from yearly accumulation norms scaled by the
// working days, or from the actual masses. Half-year accounting: the enterprise's own
// waste is yearly tonnes; the other kinds go into the half-year vectors only, cubic
// metres for the first half-year and tonnes for the second.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox16, declared like a form file.
struct TBOVidControls {
  TBOVidControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox16;
  ui::CheckBox& CheckBox15;
  ui::Label& Label50;
  ui::ComboBox& ComboBox18;
  ui::CheckBox& CheckBox27;
  ui::Label& Label51;
  ui::Edit& Edit19;
  ui::Label& Label54;
  ui::Edit& Edit20;
  ui::Memo& Memo16;
};

class TTBOVid {
 public:
  TTBOVid(TBOVidControls& controls, core::SwitchListener& main);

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
  auto entryFields() { return std::tie(KindIndex, Amount, Current, CurrentHalf1, CurrentHalf2); }

  std::int32_t KindIndex = -1;      // row of the kinds table chosen in ComboBox18
  double Amount = 0;                // Edit20: the number of units, or the second half-year tonnes
  core::SubstanceVector Current{};  // tonnes per year
  core::SubstanceVector CurrentHalf1{};  // cubic metres
  core::SubstanceVector CurrentHalf2{};  // tonnes
  core::EntryLog entries;

 private:
  // The waste of the chosen activity from the first and the second quantity typed, by the
  // year or by half-year (no lines); AddEntry and Preview share it.
  core::EntryPreview amountsOf(double first, double units) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void ComboBox18Change();                 // kind chosen
  void CheckBox27Click();  // mode switched: the captions and quantities follow the mode
  void ReadAmount();
  bool enterprise() const;

  TBOVidControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
