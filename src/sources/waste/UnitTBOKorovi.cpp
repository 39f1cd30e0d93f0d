/*
 * Turns a chosen kind of animal, a manure state and a typed mass into one cell of the waste vector
 * and a log entry. Setup connects the list, whose handler stores the row in KindIndex; Compute and
 * AddEntry both start from that row and do nothing without one.
 */
#include "sources/waste/UnitTBOKorovi.h"

#include "sources/waste/UnitTBOKoroviTables.h"

namespace sources {

namespace {

using tbokorovi::kAnimals;

// Null when the index names no row, such as the -1 of a reset entry.
const tbokorovi::Animals* animalsAt(int index) {
  return core::rowAt(kAnimals, index);
}

}  // namespace

TTBOKorovi::TTBOKorovi(TBOKoroviControls& controls, core::SwitchListener& main)
    : entries(controls.Memo12, controls.CheckBox17, *this),
      c_(controls),
      switch_(controls.CheckBox17, main) {}

void TTBOKorovi::Setup() {
  switch_.install(*this);
  c_.ComboBox20.OnChange = [this] { ComboBox20Change(); };
}

void TTBOKorovi::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox20, kAnimals);
  c_.ComboBox20.setText("");
  // Set after the list is refilled, so -1 stands even if refilling runs the change handler.
  KindIndex = -1;
  c_.Edit22.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBOKorovi::EnableInputs(bool on) {
  c_.RadioButton5.setChecked(true);
  c_.ComboBox20.setEnabled(on);
  c_.Label57.setEnabled(on);
  c_.Label58.setEnabled(on);
  c_.RadioButton5.setEnabled(on);
  c_.RadioButton6.setEnabled(on);
  // Stays locked even when the group is switched on; ComboBox20Change unlocks it.
  c_.Edit22.setEnabled(false);
}

void TTBOKorovi::ComboBox20Change() {
  c_.Edit22.setEnabled(true);
  KindIndex = c_.ComboBox20.itemIndex();
}

const ui::RadioButton& TTBOKorovi::checkedManure() const {
  // The same test as in Compute, so the logged manure and the filled cell agree.
  return c_.RadioButton5.checked() ? c_.RadioButton5 : c_.RadioButton6;
}

void TTBOKorovi::ReadAmount() {
  Amount = core::readAmount(c_.Edit22);
}

void TTBOKorovi::Compute() {
  core::zero(Current);
  const tbokorovi::Animals* animals = animalsAt(KindIndex);
  if (animals == nullptr) return;
  ReadAmount();
  // With 12 typed and RadioButton5 checked, the fresh cell becomes 12 and the others stay zero.
  core::cell(Current, c_.RadioButton5.checked() ? animals->fresh : animals->rotted) = Amount;
}

void TTBOKorovi::AddEntry() {
  const tbokorovi::Animals* animals = animalsAt(KindIndex);
  if (animals == nullptr) return;
  Compute();
  entries.add(Current, {checkedManure().text() + " от " + std::string(animals->name),
                        "Количество: " + c_.Edit22.text() + " тонн"});
  core::nextEntry(*this);
}

void TTBOKorovi::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOKorovi::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
