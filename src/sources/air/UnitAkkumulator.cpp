/*
 * Turns a battery grade and a yearly number of charges into tonnes of sulphuric acid and logs them
 * as an entry. Choosing a grade sets BatteryIndex and unlocks the number of charges. Compute
 * stores that number in Amount and the result in Current, which AddEntry passes to the log.
 * Preview shares amountsOf and Lines with them but leaves both fields alone.
 */
#include "sources/air/UnitAkkumulator.h"

#include "core/Number.h"
#include "sources/air/UnitAkkumulatorTables.h"

namespace sources {

using akkumulator::BatteryGrades;

TAkkumulator::TAkkumulator(AkkumulatorControls& controls, core::SwitchListener& main)
    : entries(controls.Memo10, controls.CheckBox14, *this),
      c_(controls),
      switch_(controls.CheckBox14, main) {}

void TAkkumulator::Setup() {
  switch_.install(*this);
  c_.ComboBox17.OnChange = [this] { ComboBox17Change(); };
}

void TAkkumulator::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox17, BatteryGrades);
  c_.ComboBox17.setText("");
  BatteryIndex = -1;
  c_.Edit18.setText("0");
  Amount = 0;
  // With keepAdded only the entry being edited is cleared; the entries already added stay.
  if (!keepAdded) entries.reset();
}

void TAkkumulator::EnableInputs(bool on) {
  c_.ComboBox17.setEnabled(on);
  c_.Label47.setEnabled(on);
  c_.Label49.setEnabled(on);
  c_.Edit18.setEnabled(false);  // its text stays: only a reset puts it back to "0"
}

void TAkkumulator::ComboBox17Change() {
  const int k = c_.ComboBox17.itemIndex();
  c_.Label47.setEnabled(true);
  c_.Label49.setEnabled(true);
  c_.Edit18.setEnabled(true);
  // An index that is not a row of the table becomes -1, the value that stands for no grade.
  BatteryIndex = core::picks(k, BatteryGrades.size()) ? k : -1;
}

void TAkkumulator::ReadAmount() {
  Amount = core::readAmount(c_.Edit18);
}

// Callers check BatteryIndex first, since its row is looked up here. A grade of 60 ampere-hours
// charged 100 times gives 0.9 * 60 * 100 * 0.000000001 = 0.0000054 tonnes; the other substances
// stay 0.
core::SubstanceVector TAkkumulator::amountsOf(double charges) const {
  const akkumulator::BatteryGrade& b = core::selectedRow(BatteryGrades, BatteryIndex);
  core::SubstanceVector amounts{};
  // A fractional number of charges enters unrounded.
  core::cell(amounts, akkumulator::kSulphuricAcid) =
      (core::Ext(0.9L) * b.Capacity * charges * 0.000000001L).toDouble();
  return amounts;
}

std::vector<std::string> TAkkumulator::Lines() const {
  return {"Марка аккумулятора: " + std::string(core::selectedRow(BatteryGrades, BatteryIndex).name),
          "Количество проведенных зарядок аккумулятора: " + c_.Edit18.text()};
}

void TAkkumulator::Compute() {
  // Cleared even when no grade is chosen, so an earlier result does not linger.
  core::zero(Current);
  if (!core::picks(BatteryIndex, BatteryGrades.size())) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TAkkumulator::Preview() const {
  if (!core::picks(BatteryIndex, BatteryGrades.size())) return std::nullopt;
  // Reads the edit directly, because ReadAmount would overwrite Amount.
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit18)), .lines = Lines()};
}

void TAkkumulator::AddEntry() {
  if (BatteryIndex < 0) return;
  Compute();
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TAkkumulator::OnEnableToggled() {
  switch_.toggled(*this);
}

void TAkkumulator::describe(core::FieldSink& out) const {
  out.integer("BatteryIndex", BatteryIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
