#pragma once
// Source module TVoda: the pollutants that surface runoff carries off the territory,
// rain in the warm period and snowmelt in the cold one. The kind of territory, its area
// and the two precipitation layers give the yearly tonnes; eroded land and logging
// areas take reduction coefficients chosen with extra controls.

#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// The controls of GroupBox24, declared like a form file.
struct VodaControls {
  VodaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox24;
  ui::CheckBox& CheckBox24;
  ui::Label& Label74;
  ui::ComboBox& ComboBox24;
  ui::Label& Label72;
  ui::Edit& Edit32;
  ui::Label& Label73;
  ui::Edit& Edit33;
  ui::Label& Label75;
  ui::Edit& Edit34;
  ui::GroupBox& GroupBox26;  // kind of cutting, logging areas only
  ui::RadioButton& RadioButton12;
  ui::RadioButton& RadioButton11;
  ui::Panel& Panel2;  // water-protection strips, eroded land only
  ui::CheckBox& CheckBox25;
  ui::RadioButton& RadioButton9;
  ui::RadioButton& RadioButton10;
};

class TVoda {
 public:
  TVoda(VodaControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry();
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void OnEnableToggled();
  // OnChange of ComboBox24: the kind of territory.
  void ComboBox24Change();
  // OnClick of CheckBox25: the water-protection strips.
  void CheckBox25Click();
  void describe(core::FieldSink& out) const;

  std::int32_t KindIndex = -1;      // row of Territories, -1 when none
  double Amount = 0;                // area, hectares
  double Reduction1 = 0;            // set for eroded land and logging areas
  double Reduction2 = 0;            // set for logging areas
  core::SubstanceVector Current{};  // tonnes per year

 private:
  VodaControls& c_;
  core::GroupSwitch switch_;
};

}  // namespace sources
