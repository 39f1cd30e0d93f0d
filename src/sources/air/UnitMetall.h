#pragma once
// Source module TMetall: the machining of metals (grinding, sharpening, turning and
// drilling machines). The yearly dust from the emission rate of one machine and its
// working hours, less the share that gas cleaning takes out.

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox11, declared like a form file.
struct MetallControls {
  MetallControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox11;
  ui::CheckBox& CheckBox10;
  ui::Label& Label34;
  ui::ComboBox& ComboBox12;
  ui::Label& Label36;
  ui::ComboBox& ComboBox13;
  ui::Label& Label41;
  ui::Edit& Edit15;
  ui::GroupBox& GroupBox12;
  ui::CheckBox& CheckBox11;
  ui::Label& Label37;
  ui::Edit& Edit13;
  ui::Memo& Memo7;
};

class TMetall {
 public:
  TMetall(MetallControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  void ComboBox12Change();
  void ComboBox13Change();
  void CheckBox11Click();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() {
    return std::tie(KindIndex, DiameterIndex, Amount, HasGasCleaning, CleaningShare, Current);
  }

  int KindIndex = -1;
  int DiameterIndex = -1;
  double Amount = 0;  // 0.2 times the working hours per year
  bool HasGasCleaning = false;
  double CleaningShare = 0;  // the degree of air cleaning as a fraction
  core::SubstanceVector Current{};
  core::EntryLog entries;

 private:
  // The edits and the check box as they stand: 0.2 times the hours, cleaning, its share.
  struct Readings {
    double amount;
    bool hasGasCleaning;
    double cleaningShare;
  };
  Readings Read() const;
  // The rates of the chosen machine; AddEntry and Preview share them.
  core::SubstanceVector amountsOf(const Readings& r) const;
  std::vector<std::string> Lines(bool cleaning) const;  // what the entry logs
  void ReadAmount();
  bool Chosen() const;

  MetallControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
