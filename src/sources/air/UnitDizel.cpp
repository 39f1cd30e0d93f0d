/*
 * Turns the fuel a stationary diesel plant burns in a year into tonnes of seven pollutants and
 * collects the results as log entries. A choice in the combo box sets GroupIndex and opens the
 * amount field; without a valid group Compute leaves zeros, Preview returns nothing and AddEntry
 * does nothing. The repair state is not stored but read from the radio buttons at each
 * calculation.
 */
#include "sources/air/UnitDizel.h"

#include "core/Number.h"
#include "sources/air/UnitDizelTables.h"

namespace sources {

using namespace dizel;

// entries is declared before c_, so it is built from the parameter: c_ is not bound yet at that
// point.
TDizel::TDizel(DizelControls& controls, core::SwitchListener& main)
    : entries(controls.Memo6, controls.CheckBox9, *this),
      c_(controls),
      switch_(controls.CheckBox9, main) {}

void TDizel::Setup() {
  switch_.install(*this);
  // The handler captures this, so the module must stay at its address while the combo box can call
  // it.
  c_.ComboBox11.OnChange = [this] { ComboBox11Change(); };
}

void TDizel::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox11, DieselGroups);
  c_.ComboBox11.setItemIndex(-1);
  GroupIndex = -1;
  c_.Edit11.setText("0");
  Amount = 0;
  if (!keepAdded) entries.reset();
}

void TDizel::EnableInputs(bool on) {
  // Switching the inputs on or off also puts the state back to "before capital repair".
  c_.RadioButton3.setChecked(true);
  c_.ComboBox11.setEnabled(on);
  c_.Label32.setEnabled(on);
  c_.Label33.setEnabled(on);
  c_.RadioButton3.setEnabled(on);
  c_.RadioButton4.setEnabled(on);
  c_.Edit11.setEnabled(false);  // its text stays as it is
}

// A change that selects no item leaves no group chosen; nothing indexes the table.
void TDizel::ComboBox11Change() {
  c_.Edit11.setEnabled(true);
  GroupIndex = c_.ComboBox11.itemIndex();
}

void TDizel::ReadAmount() {
  Amount = core::readAmount(c_.Edit11);
}

// The result indexes DieselGroup::states, so 0 and 1 must keep the order of that array.
int TDizel::State() const {
  return c_.RadioButton3.checked() ? 0 : 1;
}

const ui::RadioButton& TDizel::SelectedState() const {
  return State() == 0 ? c_.RadioButton3 : c_.RadioButton4;
}

// Needs a valid GroupIndex, which the callers check. For group "А" before repair and 10 t of fuel,
// carbon monoxide is 30 * 0.001 * 10 = 0.3 t. The loop also writes 0.43 t for nitrogen oxides,
// which the assignment after it replaces with 0.43 * 0.93 = 0.3999 t, so that order matters.
core::SubstanceVector TDizel::amountsOf(double tonnes) const {
  const DieselFactors& q =
      core::selectedRow(core::selectedRow(DieselGroups, GroupIndex).states, State());
  core::SubstanceVector amounts{};
  // Kilograms per tonne times tonnes, into tonnes per year.
  for (std::size_t k = 0; k < kDieselSubstances.size(); ++k) {
    core::cell(amounts, kDieselSubstances[k]) = (core::Ext(q[k]) * 0.001L * tonnes).toDouble();
  }
  // Nitrogen oxides: the share of nitrogen monoxide.
  core::cell(amounts, kDieselSubstances[kNitrogenOxides]) =
      (core::Ext(q[kNitrogenOxides]) * 0.001L * tonnes * 0.93L).toDouble();
  return amounts;
}

std::vector<std::string> TDizel::Lines() const {
  return {"Стационарные дизельные установки: " + SelectedState().text(),
          "Группа: " + std::string(core::selectedRow(DieselGroups, GroupIndex).name),
          "Количество: " + c_.Edit11.text() + " тонн"};
}

void TDizel::Compute() {
  // Cleared before the check, so an entry without a group shows zeros and not the previous result.
  core::zero(Current);
  if (!core::picks(GroupIndex, DieselGroups.size())) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TDizel::Preview() const {
  if (!core::picks(GroupIndex, DieselGroups.size())) return std::nullopt;
  // Reads the field directly because ReadAmount would change Amount.
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit11)), .lines = Lines()};
}

void TDizel::AddEntry() {
  if (!core::picks(GroupIndex, DieselGroups.size())) return;
  Compute();
  // Lines takes its text from the controls, so the entry is logged before nextEntry moves on.
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TDizel::OnEnableToggled() {
  switch_.toggled(*this);
}

void TDizel::describe(core::FieldSink& out) const {
  out.integer("GroupIndex", GroupIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
