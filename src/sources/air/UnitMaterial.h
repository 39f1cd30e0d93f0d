#pragma once
// Source module TMaterial: open heaps and transfer points of cement, sand, coal and
// crushed stone. The tonnes handled per hour and the dusting surface give the yearly
// dust of a store that works all year round.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox14, declared like a form file.
struct MaterialControls {
  MaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox14;
  ui::CheckBox& CheckBox13;
  ui::Label& Label44;
  ui::ComboBox& ComboBox16;
  ui::Label& Label45;
  ui::Edit& Edit16;
  ui::Label& Label48;
  ui::Label& Label46;
  ui::Edit& Edit17;
  ui::Memo& Memo9;
};

class TMaterial {
 public:
  TMaterial(MaterialControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox16: the material completes the entry.
  void ComboBox16Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(MaterialIndex, MaterialFlow, DustingArea, Current); }

  std::int32_t MaterialIndex = -1;  // row of BulkMaterials, -1 when none
  double MaterialFlow = 0;          // G, tonnes handled per hour
  double DustingArea = 0;           // F, square metres
  core::SubstanceVector Current{};  // tonnes per year
  core::EntryLog entries;

 private:
  // The dust of the chosen material for t/h handled and m² of surface; AddEntry and
  // Preview share it.
  core::SubstanceVector amountsOf(double flow, double area) const;
  std::vector<std::string> Lines() const;  // what the entry logs
  MaterialControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
