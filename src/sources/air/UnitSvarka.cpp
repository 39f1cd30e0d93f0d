/*
 * Computes yearly welding emissions from a kind of welding, a grade of material and an amount,
 * which is kilograms for most uses of the page but days per year for cutting. Choosing a kind
 * fills the grade list and sets captions and inputs to suit; choosing a grade enables the edits.
 * Compute and Preview then share amountsOf, which applies the grade's factors. AddEntry logs the
 * amounts with their text and moves on to the next entry.
 */
#include "sources/air/UnitSvarka.h"

#include "core/Number.h"
#include "sources/air/UnitSvarkaTables.h"

namespace sources {

using namespace svarka;

TSvarka::TSvarka(SvarkaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo8, controls.CheckBox12, *this),
      c_(controls),
      switch_(controls.CheckBox12, main) {}

// Both handlers hold this, so the module has to stay in place while the combo boxes can call them.
void TSvarka::Setup() {
  switch_.install(*this);
  c_.ComboBox14.OnChange = [this] { ComboBox14Change(); };
  c_.ComboBox15.OnChange = [this] { ComboBox15Change(); };
}

void TSvarka::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox14, WeldingKinds);
  c_.ComboBox14.setItemIndex(-1);
  c_.ComboBox15.setItemIndex(-1);  // its items stay until a kind is chosen again
  KindIndex = -1;
  GradeIndex = -1;
  if (!keepAdded) entries.reset();
}

// The captions set here are also log text, because Lines reads them back from the labels. Edit12
// returns to "0" on each call, so no hours typed for an earlier kind remain in the hidden edit.
void TSvarka::ShowCuttingInputs(bool cutting) {
  c_.Label39.setText(cutting ? "Количество дней работы:" : "Количество:");
  c_.Label40.setText(cutting ? "дней/год" : "кг");
  c_.Label42.setVisible(cutting);
  c_.Label43.setVisible(cutting);
  c_.Edit12.setVisible(cutting);
  c_.Edit12.setText("0");
}

// Always returns to the weight captions and locks the grade list and both edits, even when on is
// true; the list handlers open them step by step.
void TSvarka::EnableInputs(bool on) {
  ShowCuttingInputs(false);
  c_.Edit12.setEnabled(false);
  c_.Edit14.setText("0");
  c_.ComboBox14.setEnabled(on);
  c_.Label35.setEnabled(on);
  c_.Label38.setEnabled(on);
  c_.Label39.setEnabled(on);
  c_.ComboBox15.setEnabled(false);
  c_.Edit14.setEnabled(false);
}

// A change that selects no kind leaves nothing chosen and indexes no table.
void TSvarka::ComboBox14Change() {
  const int k = c_.ComboBox14.itemIndex();
  // This resets the captions to the weight form, so it must come before the ShowCuttingInputs call
  // at the end, which would otherwise be undone.
  EnableInputs(false);
  EnableInputs(true);
  // The old row belongs to the grades of the previous kind and would pick an unrelated grade from
  // the new list.
  GradeIndex = -1;
  if (!core::picks(k, WeldingKinds.size())) {
    c_.ComboBox15.clear();
    KindIndex = -1;
    return;
  }
  c_.ComboBox15.setEnabled(true);
  const WeldingKind& kind = core::selectedRow(WeldingKinds, k);
  core::fillNames(c_.ComboBox15, kind.grades);
  c_.ComboBox15.setItemIndex(-1);
  KindIndex = k;
  // Edit12 stays disabled until a grade is chosen.
  ShowCuttingInputs(kind.byCuttingHours);
}

// Edit12 is enabled for every kind; it stays hidden but for cutting.
void TSvarka::ComboBox15Change() {
  c_.Edit14.setEnabled(true);
  c_.Edit12.setEnabled(true);
  // Kept as the list gives it, possibly -1; Chosen checks it against the grades of the current
  // kind.
  GradeIndex = c_.ComboBox15.itemIndex();
}

// Both edits are parsed before Amount is written, so a failure in either leaves it unchanged. The
// hours have no field of their own and go back to Compute as the return value. Edit12 is read for
// the other kinds too, where it holds "0".
double TSvarka::ReadAmount() {
  const double amount = core::readAmount(c_.Edit14);
  const double hoursPerDay = core::readAmount(c_.Edit12);
  Amount = amount;
  return hoursPerDay;
}

// The grade is tested only once the kind is known to exist, since each kind has its own list of
// grades.
bool TSvarka::Chosen() const {
  const WeldingKind* kind = core::rowAt(WeldingKinds, KindIndex);
  return kind != nullptr && core::rowAt(kind->grades, GradeIndex) != nullptr;
}

core::SubstanceVector TSvarka::amountsOf(double amount, double hoursPerDay) const {
  const core::Ext H = hoursPerDay;
  const WeldingKind& kind = core::selectedRow(WeldingKinds, KindIndex);
  const WeldingGrade& grade = core::selectedRow(kind.grades, GradeIndex);
  core::SubstanceVector amounts{};
  for (std::size_t k = 0; k < kind.substances.size(); ++k) {
    // The factor's unit depends on the kind. A factor of 10 with 500 kg gives 10 × 500 × 0.000001
    // = 0.005 tonnes; for cutting, 10 g/h over 8 hours a day and 250 days gives 0.02 tonnes.
    const core::Ext F = grade.factors[k];
    // g/h × hours/day × days/year, or g/kg × kg/year, into tonnes per year.
    const core::Ext a = kind.byCuttingHours ? F * H * amount * 0.000001L : F * amount * 0.000001L;
    core::cell(amounts, kind.substances[k]) = a.toDouble();
  }
  return amounts;
}

// Caption, number and unit come from the form as displayed, so 250 days of cutting read
// "Количество дней работы: 250 дней/год". The labels must still match the chosen kind when this
// runs.
std::vector<std::string> TSvarka::Lines() const {
  const WeldingKind& kind = core::selectedRow(WeldingKinds, KindIndex);
  std::vector<std::string> lines{
      "Тип сварки: " + std::string(kind.name),
      "Материал, его марка: " + std::string(core::selectedRow(kind.grades, GradeIndex).name),
      c_.Label39.text() + " " + c_.Edit14.text() + " " + c_.Label40.text()};
  if (kind.byCuttingHours) {
    lines.push_back(c_.Label42.text() + " " + c_.Edit12.text() + " " + c_.Label43.text());
  }
  return lines;
}

void TSvarka::Compute() {
  // Cleared first, so that Current holds zeros when the kind or the grade is missing.
  core::zero(Current);
  if (!Chosen()) return;
  const double hoursPerDay = ReadAmount();
  Current = amountsOf(Amount, hoursPerDay);
}

std::optional<core::EntryPreview> TSvarka::Preview() const {
  if (!Chosen()) return std::nullopt;
  // Read into locals instead of through ReadAmount, which would overwrite Amount.
  const double amount = core::readAmount(c_.Edit14);
  const double hoursPerDay = core::readAmount(c_.Edit12);
  return core::EntryPreview{.amounts = amountsOf(amount, hoursPerDay), .lines = Lines()};
}

void TSvarka::AddEntry() {
  if (!Chosen()) return;
  Compute();
  // Logged before nextEntry, while the edits and captions still describe this entry.
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TSvarka::OnEnableToggled() {
  switch_.toggled(*this);
}

void TSvarka::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.integer("GradeIndex", GradeIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
