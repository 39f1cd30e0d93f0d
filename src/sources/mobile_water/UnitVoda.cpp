#include "sources/mobile_water/UnitVoda.h"

#include "core/Number.h"
#include "sources/mobile_water/UnitVodaTables.h"

namespace sources {

using voda::RunoffFormula;
using voda::Territories;

namespace {

// The formula of the chosen kind of territory; while none is chosen, neither of the
// kinds with a formula of their own.
RunoffFormula formulaOf(int kindIndex) {
  const voda::Territory* kind = core::rowAt(Territories, kindIndex);
  return kind != nullptr ? kind->formula : RunoffFormula::Common;
}

}  // namespace

TVoda::TVoda(VodaControls& controls, core::SwitchListener& main)
    : c_(controls), switch_(controls.CheckBox24, main) {}

void TVoda::Setup() {
  switch_.install(*this);
  c_.ComboBox24.OnChange = [this] { ComboBox24Change(); };
  c_.CheckBox25.OnClick = [this] { CheckBox25Click(); };
}

void TVoda::ResetEntry() {
  core::fillNames(c_.ComboBox24, Territories);
  c_.ComboBox24.setText("");
  KindIndex = -1;
  // The precipitation layers are the site's climate: they keep their text.
  c_.Edit32.setText("0");
}

void TVoda::EnableInputs(bool on) {
  c_.ComboBox24.setEnabled(on);
  c_.Label74.setEnabled(on);
  c_.Label72.setEnabled(on);
  c_.Label73.setEnabled(on);
  c_.Label75.setEnabled(on);
  c_.Edit32.setEnabled(false);
  c_.Edit33.setEnabled(false);
  c_.Edit34.setEnabled(false);
  // The coefficient controls back to clear cutting, no strips, meadow or birch.
  c_.GroupBox26.setVisible(false);
  c_.RadioButton12.setChecked(true);
  c_.Panel2.setVisible(false);
  c_.CheckBox25.setChecked(false);
  c_.RadioButton9.setChecked(true);
  c_.RadioButton9.setEnabled(false);
  c_.RadioButton10.setEnabled(false);
}

void TVoda::ComboBox24Change() {
  const int k = c_.ComboBox24.itemIndex();
  c_.Edit32.setEnabled(true);
  c_.Edit33.setEnabled(true);
  c_.Edit34.setEnabled(true);
  const RunoffFormula formula = formulaOf(k);
  c_.GroupBox26.setVisible(formula == RunoffFormula::Logging);
  c_.Panel2.setVisible(formula == RunoffFormula::ErodedLand);
  KindIndex = core::picks(k, Territories.size()) ? k : -1;
}

void TVoda::CheckBox25Click() {
  const bool strips = c_.CheckBox25.checked();
  c_.RadioButton9.setChecked(true);
  c_.RadioButton9.setEnabled(strips);
  c_.RadioButton10.setEnabled(strips);
}

void TVoda::ReadAmount() {
  Amount = core::readAmount(c_.Edit32);
  const RunoffFormula formula = formulaOf(KindIndex);
  if (formula == RunoffFormula::Logging) {
    if (c_.RadioButton12.checked()) {  // clear cutting
      Reduction1 = 1.0;
      Reduction2 = 0.85;
    } else {  // gradual or selective cutting
      Reduction1 = 0.4;
      Reduction2 = 0.5;
    }
  }
  if (formula == RunoffFormula::ErodedLand) {
    Reduction1 = 1.0;
    if (c_.CheckBox25.checked()) {
      // Meadow or birch stands, else mixed or spruce stands.
      Reduction1 = c_.RadioButton9.checked() ? 0.1 : 0.004;
    }
  }
}

void TVoda::Compute() {
  core::zero(Current);
  if (!core::picks(KindIndex, Territories.size())) return;
  ReadAmount();
  const core::Ext F = Amount;  // hectares
  // Millimetres of the warm and the cold period; read for eroded land too, which does
  // not use them, so a bad number there still stops the run.
  const core::Ext Hw = core::readAmount(c_.Edit33);
  const core::Ext Hc = core::readAmount(c_.Edit34);
  const core::Ext k1 = Reduction1;
  const core::Ext k2 = Reduction2;
  const auto kind = static_cast<std::size_t>(KindIndex);
  const RunoffFormula formula = formulaOf(KindIndex);
  for (const voda::RunoffConcentration& row : voda::RunoffConcentrations) {
    const core::Ext c = row.byKind[kind];
    core::Ext t;
    if (formula == RunoffFormula::ErodedLand) {
      t = (core::Ext(6.3L) * F) / 100.0L * 5.4L * c * 3.0L / 100.0L * k1 * 0.00001L;
    } else if (formula == RunoffFormula::Logging) {
      t = ((core::Ext(2.5L) * Hw) * 0.65L * k1 * c + (core::Ext(0.77L) * Hc) * 10.0L * k2 * c) * F *
          0.000001L;
    } else {
      t = ((core::Ext(2.5L) * Hw) * 0.65L * 0.4L * c + (core::Ext(0.77L) * Hc) * 10.0L * c) * F *
          0.000001L;
    }
    core::cell(Current, row.substance) = t.toDouble();
  }
}

void TVoda::OnEnableToggled() {
  switch_.toggled(*this);
}

void TVoda::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.number("Reduction1", Reduction1);
  out.number("Reduction2", Reduction2);
  out.vector("Current", Current);
}

}  // namespace sources
