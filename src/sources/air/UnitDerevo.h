#pragma once
// Source module TDerevo: woodworking shops. A kind of production, a machine, the number
// of such machines and their hours, and the gas cleaning if any give the yearly dust.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox7, declared like a form file.
struct DerevoControls {
  DerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox7;
  ui::CheckBox& CheckBox4;
  ui::Label& Label22;
  ui::ComboBox& ComboBox3;
  ui::Label& Label19;
  ui::ComboBox& ComboBox4;
  ui::Label& Label27;
  ui::Edit& Edit9;
  ui::Label& Label28;
  ui::Label& Label20;
  ui::Edit& Edit6;
  ui::Label& Label21;
  // The inner frame of the gas cleaning, without a caption.
  ui::GroupBox& GroupBox8;
  ui::CheckBox& CheckBox5;
  ui::Label& Label25;
  ui::Edit& Edit8;
  ui::Label& Label26;
  ui::Label& Label23;
  ui::Edit& Edit7;
  ui::Label& Label24;
  ui::Memo& Memo2;
};

class TDerevo {
 public:
  TDerevo(DerevoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox3: a kind of production; refills the machines.
  void ComboBox3Change();
  // OnChange of ComboBox4: a machine completes the entry.
  void ComboBox4Change();
  // OnClick of CheckBox5: gas cleaning on or off.
  void CheckBox5Click();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() {
    return std::tie(KindIndex, MachineIndex, MachineCount, WorkHours, HasGasCleaning, CleaningHours,
                    CleaningPercent, Current);
  }

  std::int32_t KindIndex = -1;     // row of WoodworkingKinds, -1 when none
  std::int32_t MachineIndex = -1;  // machine of the kind, -1 when none
  double MachineCount = 0;         // Edit9, machines
  double WorkHours = 0;            // Edit6, h/year
  bool HasGasCleaning = false;
  double CleaningHours = 0;         // Edit8, h/year of gas cleaning
  double CleaningPercent = 0;       // Edit7, degree of air cleaning, percent
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The four edits as typed: machines, h/year, h/year of gas cleaning, percent.
  struct Readings {
    double machineCount;
    double workHours;
    double cleaningHours;
    double cleaningPercent;
  };
  Readings Read() const;
  bool Chosen() const;
  // The formula of the chosen machine; AddEntry and Preview share it.
  core::SubstanceVector amountsOf(const Readings& r) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  DerevoControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
