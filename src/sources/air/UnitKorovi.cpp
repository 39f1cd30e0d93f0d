/*
 * Computes the yearly emissions of animal housing from the kind of animal and the number of head,
 * and logs them as entries. Choosing a kind sets AnimalIndex and opens the count field; Compute,
 * Preview and AddEntry then share amountsOf for the formulas and Lines for the log text where they
 * need it. An index of -1 means no kind is chosen, and no table row is read then.
 */
#include "sources/air/UnitKorovi.h"

#include "core/Number.h"
#include "sources/air/UnitKoroviTables.h"

namespace sources {

using korovi::AnimalTypes;

TKorovi::TKorovi(KoroviControls& controls, core::SwitchListener& main)
    : entries(controls.Memo3, controls.CheckBox2, *this),
      c_(controls),
      switch_(controls.CheckBox2, main) {}

void TKorovi::Setup() {
  switch_.install(*this);
  c_.ComboBox2.OnChange = [this] { ComboBox2Change(); };
}

// Amount keeps its old value here, which does no harm because Compute reads the field again before
// using it. The text of Edit3 is put back to "0" by EnableInputs.
void TKorovi::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox2, AnimalTypes);
  c_.ComboBox2.setText("");
  AnimalIndex = -1;
  if (!keepAdded) entries.reset();
}

void TKorovi::EnableInputs(bool on) {
  c_.Edit3.setText("0");
  c_.ComboBox2.setEnabled(on);
  c_.Label17.setEnabled(on);
  c_.Label8.setEnabled(on);
  c_.Label9.setEnabled(on);
  // Stays closed even when the inputs are switched on, until a change in ComboBox2 opens it.
  c_.Edit3.setEnabled(false);
}

void TKorovi::ComboBox2Change() {
  const int k = c_.ComboBox2.itemIndex();
  // An index outside the table is stored as -1, which is why AddEntry can test just for a negative
  // value.
  AnimalIndex = core::picks(k, AnimalTypes.size()) ? k : -1;
  // The number of head already typed stays: it belongs to the entry, not to the kind.
  c_.Edit3.setEnabled(true);
}

void TKorovi::ReadAmount() {
  Amount = core::readAmount(c_.Edit3);
}

// Needs a valid AnimalIndex. For 100 head of "КРС", ammonia is 31.5 * 27 * 100 * 4.5 * 10^-6 =
// 0.382725 t. The loop treats microorganisms the same way, and the assignment after it overwrites
// that cell with 31.5 * 135 * 100 * 4.5 * 0.8 * 10^-12, about 1.53 * 10^-6 t, so it must stay
// after the loop.
core::SubstanceVector TKorovi::amountsOf(double head) const {
  const korovi::AnimalType& a = core::selectedRow(AnimalTypes, AnimalIndex);
  const core::Ext N = head;
  core::SubstanceVector amounts{};
  for (std::size_t i = 0; i < korovi::kRateCount; ++i) {
    core::cell(amounts, korovi::kLivestockSubstances[i]) =
        (core::Ext(31.5L) * a.q[i] * N * a.m * 0.000001L).toDouble();
  }
  // Microorganisms take a further 0.8 and the scale 10^-12 instead of 10^-6.
  core::cell(amounts, korovi::kLivestockSubstances[korovi::kMicroorganismsRate]) =
      (core::Ext(31.5L) * a.q[korovi::kMicroorganismsRate] * N * a.m * 0.8L * 0.000000000001L)
          .toDouble();
  return amounts;
}

std::vector<std::string> TKorovi::Lines() const {
  return {"Тип животного: " + std::string(core::selectedRow(AnimalTypes, AnimalIndex).name),
          "Количество: " + c_.Edit3.text() + " шт"};
}

void TKorovi::Compute() {
  core::zero(Current);
  if (!core::picks(AnimalIndex, AnimalTypes.size())) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TKorovi::Preview() const {
  if (!core::picks(AnimalIndex, AnimalTypes.size())) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit3)), .lines = Lines()};
}

void TKorovi::AddEntry() {
  if (AnimalIndex < 0) return;
  Compute();
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TKorovi::OnEnableToggled() {
  switch_.toggled(*this);
}

void TKorovi::describe(core::FieldSink& out) const {
  out.integer("AnimalIndex", AnimalIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
