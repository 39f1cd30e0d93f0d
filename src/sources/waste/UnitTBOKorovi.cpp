/*
 * Records a typed mass of manure under one waste, picked by the animals in ComboBox20 and by the
 * fresh or rotted radio button. Compute and Preview both go through amountsOf, but only Compute
 * changes the fields; AddEntry runs Compute and then logs the result. All three stop early while
 * KindIndex matches no row.
 */
#include "sources/waste/UnitTBOKorovi.h"

#include "sources/waste/UnitTBOKoroviTables.h"

namespace sources {

namespace {

using tbokorovi::kAnimals;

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
  KindIndex = -1;
  c_.Edit22.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBOKorovi::EnableInputs(bool on) {
  // Fresh manure is selected again on switching off as well as on, so the choice never carries
  // over.
  c_.RadioButton5.setChecked(true);
  c_.ComboBox20.setEnabled(on);
  c_.Label57.setEnabled(on);
  c_.Label58.setEnabled(on);
  c_.RadioButton5.setEnabled(on);
  c_.RadioButton6.setEnabled(on);
  // Stays locked until ComboBox20Change unlocks it.
  c_.Edit22.setEnabled(false);
}

void TTBOKorovi::ComboBox20Change() {
  c_.Edit22.setEnabled(true);
  KindIndex = c_.ComboBox20.itemIndex();
}

const ui::RadioButton& TTBOKorovi::checkedManure() const {
  return c_.RadioButton5.checked() ? c_.RadioButton5 : c_.RadioButton6;
}

void TTBOKorovi::ReadAmount() {
  Amount = core::readAmount(c_.Edit22);
}

// Needs a chosen row. For 12.5 t with the first row and RadioButton6 checked, RottedCattleManure
// gets 12.5 and the other cells stay zero.
core::SubstanceVector TTBOKorovi::amountsOf(double tonnes) const {
  const tbokorovi::Animals& animals = *animalsAt(KindIndex);
  core::SubstanceVector amounts{};
  core::cell(amounts, c_.RadioButton5.checked() ? animals.fresh : animals.rotted) = tonnes;
  return amounts;
}

// Needs a chosen row too; the mass is logged as typed.
std::vector<std::string> TTBOKorovi::Lines() const {
  return {checkedManure().text() + " от " + std::string(animalsAt(KindIndex)->name),
          "Количество: " + c_.Edit22.text() + " тонн"};
}

void TTBOKorovi::Compute() {
  // Cleared before the check, so a missing choice gives zeros, not the previous result.
  core::zero(Current);
  if (animalsAt(KindIndex) == nullptr) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TTBOKorovi::Preview() const {
  if (animalsAt(KindIndex) == nullptr) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit22)), .lines = Lines()};
}

void TTBOKorovi::AddEntry() {
  // Lines has no null check of its own.
  if (animalsAt(KindIndex) == nullptr) return;
  Compute();
  entries.add(Current, Lines());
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
