#pragma once
// Source module TKraska: painting, by the way paint is applied, the kind and brand of
// material and its yearly mass; several entries can be added.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox4, declared like a form file.
struct KraskaControls {
  KraskaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox4;
  ui::CheckBox& CheckBox8;
  ui::Label& Label13;
  ui::ComboBox& ComboBox6;  // application methods
  ui::Label& Label10;
  ui::ComboBox& ComboBox7;  // kinds of material
  ui::Label& Label14;
  ui::ComboBox& ComboBox8;  // brands of the chosen kind
  ui::Label& Label11;
  ui::Edit& Edit5;  // mass of material, kg per year
  ui::Label& Label12;
  ui::Memo& Memo4;
};

class TKraska {
 public:
  TKraska(KraskaControls& controls, core::SwitchListener& main);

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
  auto entryFields() { return std::tie(MethodIndex, MaterialIndex, BrandIndex, Amount, Current); }

  std::int32_t MethodIndex = -1;
  std::int32_t MaterialIndex = -1;
  std::int32_t BrandIndex = -1;
  double Amount = -1;               // kg per year; -1 after every ResetEntry
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  bool Chosen() const;
  // The formulas for `amount` kg of the chosen brand; AddEntry and Preview share them.
  core::SubstanceVector amountsOf(double amount) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  void ComboBox6Change();
  void ComboBox7Change();
  void ComboBox8Change();

  KraskaControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
