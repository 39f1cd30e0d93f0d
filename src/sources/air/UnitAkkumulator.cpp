/*
 * Works out the sulphuric acid given off by battery charging. A choice in ComboBox17 sets
 * BatteryIndex and opens Edit18; AddEntry then runs Compute, which reads the charges and fills
 * Current, and hands the result to entries with a description. Setup has to run before a choice
 * can reach ComboBox17Change.
 */
#include "sources/air/UnitAkkumulator.h"

#include "core/Number.h"
#include "sources/air/UnitAkkumulatorTables.h"

namespace sources {

using akkumulator::BatteryGrades;

// entries is declared before c_, so it is built first and takes its controls from the parameter.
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
  // An index outside the table is stored as -1, which Compute and AddEntry take as no grade.
  BatteryIndex = core::picks(k, BatteryGrades.size()) ? k : -1;
}

void TAkkumulator::ReadAmount() {
  Amount = core::readAmount(c_.Edit18);
}

// With 6СТ-55 and 100 charges the result is 0.9 * 55 * 100 * 0.000000001 = 0.00000495 t. Without a
// grade Current is left zeroed.
void TAkkumulator::Compute() {
  core::zero(Current);
  if (!core::picks(BatteryIndex, BatteryGrades.size())) return;
  ReadAmount();
  const akkumulator::BatteryGrade& b = core::selectedRow(BatteryGrades, BatteryIndex);
  // A fractional number of charges enters unrounded.
  core::cell(Current, akkumulator::kSulphuricAcid) =
      (core::Ext(0.9L) * b.Capacity * Amount * 0.000000001L).toDouble();
}

void TAkkumulator::AddEntry() {
  if (BatteryIndex < 0) return;
  // Compute rereads Edit18, so the stored amount matches the text quoted below.
  Compute();
  const akkumulator::BatteryGrade& b = core::selectedRow(BatteryGrades, BatteryIndex);
  entries.add(Current, {"Марка аккумулятора: " + std::string(b.name),
                        "Количество проведенных зарядок аккумулятора: " + c_.Edit18.text()});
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
