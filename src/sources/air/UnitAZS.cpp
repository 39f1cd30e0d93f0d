/*
 * Turns a chosen product and a typed quantity into yearly tonnes of each pollutant and logs them
 * as an entry. Choosing a product sets FuelIndex and unlocks the quantity and its unit. Compute
 * then stores the form's quantity in Amount and the result in Current, while Preview goes through
 * the same Tonnes, amountsOf and Lines and stores nothing. Those helpers look up the row of
 * FuelIndex, so Compute, Preview and AddEntry first check that it is not -1.
 */
#include "sources/air/UnitAZS.h"

#include "core/Number.h"
#include "sources/air/UnitAZSTables.h"

namespace sources {

using azs::FillingStationFuels;

TAZS::TAZS(AZSControls& controls, core::SwitchListener& main)
    : entries(controls.Memo1, controls.CheckBox7, *this),
      c_(controls),
      switch_(controls.CheckBox7, main) {}

void TAZS::Setup() {
  switch_.install(*this);
  c_.ComboBox9.OnChange = [this] { ComboBox9Change(); };
  // The unit's radio buttons have no handlers: ReadAmount reads them.
}

void TAZS::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox9, FillingStationFuels);
  c_.ComboBox9.setText("");
  FuelIndex = -1;
  c_.Edit10.setText("0");
  Amount = 0;
  if (!keepAdded) entries.reset();
}

void TAZS::EnableInputs(bool on) {
  // The quantity's text is ResetEntry's; only the unit returns to tonnes here.
  c_.RadioButton1.setChecked(true);
  c_.ComboBox9.setEnabled(on);
  c_.Label29.setEnabled(on);
  c_.Label30.setEnabled(on);
  // The quantity and the unit stay locked even when on is true; they wait for ComboBox9Change.
  c_.Label31.setEnabled(false);
  c_.Edit10.setEnabled(false);
  c_.RadioButton1.setEnabled(false);
  c_.RadioButton2.setEnabled(false);
}

void TAZS::ComboBox9Change() {
  const int k = c_.ComboBox9.itemIndex();
  // The quantity and the unit already chosen stay.
  c_.Label31.setEnabled(true);
  c_.Edit10.setEnabled(true);
  c_.RadioButton1.setEnabled(true);
  c_.RadioButton2.setEnabled(true);
  FuelIndex = core::picks(k, FillingStationFuels.size()) ? k : -1;
}

double TAZS::Tonnes() const {
  const double typed = core::readAmount(c_.Edit10);
  if (!c_.RadioButton2.checked()) return typed;
  // 10 cubic metres of petrol count as 10 * 0.73 = 7.3 tonnes.
  return (core::Ext(typed) * core::selectedRow(FillingStationFuels, FuelIndex).Density).toDouble();
}

void TAZS::ReadAmount() {
  Amount = Tonnes();
}

core::SubstanceVector TAZS::amountsOf(double tonnes) const {
  core::SubstanceVector amounts{};
  // Substances the product does not list keep the zero of the initialiser. 100 tonnes of petrol
  // give 100 * 0.00073 = 0.073 tonnes of AlkanesC1C5.
  for (const azs::Factor& f : core::selectedRow(FillingStationFuels, FuelIndex).Factors) {
    core::cell(amounts, f.substance) = (core::Ext(tonnes) * f.perTonne).toDouble();
  }
  return amounts;
}

std::vector<std::string> TAZS::Lines() const {
  const std::string unit = c_.RadioButton1.checked() ? " тонн" : " метров куб.";
  // The log shows the quantity as typed, in the unit chosen, not the converted tonnes.
  return {"Тип:" + std::string(core::selectedRow(FillingStationFuels, FuelIndex).name),
          "Количество:" + c_.Edit10.text() + unit};
}

void TAZS::Compute() {
  // Cleared before the check, so that without a product Current does not keep the amounts of an
  // earlier entry.
  core::zero(Current);
  if (FuelIndex < 0) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TAZS::Preview() const {
  if (FuelIndex < 0) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(Tonnes()), .lines = Lines()};
}

void TAZS::AddEntry() {
  if (FuelIndex < 0) return;
  // Must come before add, which takes Current.
  Compute();
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TAZS::OnEnableToggled() {
  switch_.toggled(*this);
}

void TAZS::describe(core::FieldSink& out) const {
  out.integer("FuelIndex", FuelIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
