/*
 * Turns an amount of raw material, or a typed mass of waste, into waste amounts for the
 * woodworking group. ComboBox19 chooses the row of kMaterials and CheckBox32 the mode; together
 * they decide the captions, which edits show and how amountsOf spreads the numbers. Compute stores
 * that result in the Current vectors, while Preview returns the same result and leaves the fields
 * alone. AddEntry computes first, then passes the vectors and text lines to the log. Until a kind
 * is chosen KindIndex is -1, and these three do no calculation.
 */
#include "sources/waste/UnitTBODerevo.h"

#include "core/Number.h"
#include "sources/waste/UnitTBODerevoTables.h"

namespace sources {

namespace {

using tboderevo::kMaterials;

// Raw material of sawn wood, by half-years, as a kind is chosen.
constexpr std::string_view kRawHalf1Caption =
    "                    Количество сырья:                    куб.м  за I-е полугодие";
constexpr std::string_view kRawHalf2Caption =
    "                    Количество сырья:                    тонн   за II-е полугодие";
// The same once the actual-mass mode is switched off again.
constexpr std::string_view kRawHalf1AgainCaption =
    "                    Количество сырья:         куб.м  за I-е полугодие";
constexpr std::string_view kRawHalf2AgainCaption =
    "                    Количество сырья:         тонн   за II-е полугодие";
// Raw material of the other materials, per year.
constexpr std::string_view kRawYearCaption =
    "                    Количество сырья:                    т/год";
constexpr std::string_view kActualHalf1Caption =
    "Фактическая масса отходов:                    куб.м   за I-е полугодие";
constexpr std::string_view kActualHalf2Caption =
    "Фактическая масса отходов:                    тонн   за II-е полугодие";
// The actual waste of the other materials is a yearly mass, as the log writes it.
constexpr std::string_view kActualYearCaption =
    "Фактическая масса отходов:                    т/год";

// The callers take null to mean that no kind is chosen, so an index without a row must give null
// here.
const tboderevo::Material* materialAt(int index) {
  return core::rowAt(kMaterials, index);
}

// True for the first three materials; false for the grinding machine, whose actualWaste is empty,
// and when no kind is chosen.
bool offersActualMass(int index) {
  const tboderevo::Material* material = materialAt(index);
  return material != nullptr && material->actualWaste.has_value();
}

}  // namespace

TTBODerevo::TTBODerevo(TBODerevoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo11, controls.CheckBox16, *this),
      c_(controls),
      switch_(controls.CheckBox16, main) {}

// The handlers capture this, so the module must stay at its address for as long as the controls
// can call them.
void TTBODerevo::Setup() {
  switch_.install(*this);
  c_.ComboBox19.OnChange = [this] { ComboBox19Change(); };
  c_.CheckBox32.OnClick = [this] { CheckBox32Click(); };
}

// Edit26 is not reset here; ComboBox19Change puts it back to "0" when the next kind is chosen.
void TTBODerevo::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox19, kMaterials);
  c_.ComboBox19.setText("");
  KindIndex = -1;
  c_.Edit21.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBODerevo::EnableInputs(bool on) {
  c_.ComboBox19.setEnabled(on);
  c_.Label55.setEnabled(on);
  c_.Label56.setEnabled(on);
  // The amount stays locked even when the group is switched on; choosing a kind unlocks it.
  c_.Edit21.setEnabled(false);
  c_.Label52.setVisible(false);
  c_.Edit26.setVisible(false);
  // Unchecking a checked box runs its handler: the captions go back to norm mode.
  c_.CheckBox32.setEnabled(false);
  c_.CheckBox32.setChecked(false);
}

void TTBODerevo::ComboBox19Change() {
  const int k = c_.ComboBox19.itemIndex();
  c_.Edit21.setEnabled(true);
  c_.Edit26.setText("0");
  // A kind without an actual-mass mode also leaves that mode, so that no checked but
  // disabled box decides the result.
  const bool offered = offersActualMass(k);
  if (!offered) c_.CheckBox32.setChecked(false);
  c_.CheckBox32.setEnabled(offered);
  // The captions follow the kind and the mode the entry is in.
  const bool actual = c_.CheckBox32.checked();
  const tboderevo::Material* material = materialAt(k);
  // With no row selected the half-year layout is shown, as for sawn wood.
  if (material == nullptr || material->byHalfYears) {
    c_.Label56.setText(std::string(actual ? kActualHalf1Caption : kRawHalf1Caption));
    c_.Label52.setText(std::string(actual ? kActualHalf2Caption : kRawHalf2Caption));
    c_.Label52.setVisible(true);
    c_.Edit26.setVisible(true);
  } else {
    c_.Label56.setText(std::string(actual ? kActualYearCaption : kRawYearCaption));
    c_.Label52.setVisible(false);
    c_.Edit26.setVisible(false);
  }
  // Stored last: if unchecking CheckBox32 above ran its handler, that handler still saw the
  // previous kind, and the captions it set have since been replaced by those for k. Moving the
  // caption code before the unchecking would leave the old kind's captions.
  KindIndex = k;
}

void TTBODerevo::CheckBox32Click() {
  // Materials other than sawn wood are counted by the year in either mode.
  const bool yearly = materialAt(KindIndex) != nullptr && !timber();
  if (c_.CheckBox32.checked()) {
    c_.Label56.setText(std::string(yearly ? kActualYearCaption : kActualHalf1Caption));
    c_.Label52.setText(std::string(kActualHalf2Caption));
  } else {
    c_.Label56.setText(std::string(yearly ? kRawYearCaption : kRawHalf1AgainCaption));
    c_.Label52.setText(std::string(kRawHalf2AgainCaption));
  }
}

bool TTBODerevo::timber() const {
  const tboderevo::Material* material = materialAt(KindIndex);
  return material != nullptr && material->byHalfYears;
}

// A checked box alone is not enough: the chosen material must also have a waste to book the mass
// to.
bool TTBODerevo::actualMass() const {
  return c_.CheckBox32.checked() && offersActualMass(KindIndex);
}

void TTBODerevo::ReadAmount() {
  Amount = core::readAmount(c_.Edit21);
}

// Needs a chosen kind, since the row is dereferenced unchecked. The second amount counts only for
// sawn wood.
core::EntryPreview TTBODerevo::amountsOf(double raw, double second) const {
  const tboderevo::Material& material = *materialAt(KindIndex);
  core::EntryPreview e;
  // A typed mass goes whole into one cell, with no share applied: 3 t for plywood becomes 3 t of
  // BoardSawdustShavings, and its offcuts stay zero.
  if (const auto actual = actualMass() ? material.actualWaste : std::nullopt; actual) {
    if (timber()) {
      core::cell(e.half1, *actual) = raw;
      core::cell(e.half2, *actual) = second;
    } else {
      core::cell(e.amounts, *actual) = raw;
    }
    return e;
  }
  for (const tboderevo::WasteShare& part : material.shares) {
    // For sawn wood each half-year takes half the share: 100 in the first gives 100 × 0.25 / 2 =
    // 12.5 of trimmings and 100 × 0.22 / 2 = 11 of sawdust. Yearly materials take the full share:
    // 40 t of plywood gives 4 t of offcuts and 0.2 t of sawdust.
    if (timber()) {
      core::cell(e.half1, part.waste) = (core::Ext(raw) * part.share / 2.0L).toDouble();
      core::cell(e.half2, part.waste) = (core::Ext(second) * part.share / 2.0L).toDouble();
    } else {
      core::cell(e.amounts, part.waste) = (core::Ext(raw) * part.share).toDouble();
    }
  }
  return e;
}

// Needs a chosen kind. The amounts are logged as the text stands in the edits, not as the numbers
// read from them.
std::vector<std::string> TTBODerevo::Lines() const {
  const std::string kindLine = "Отходы от: " + std::string(materialAt(KindIndex)->name);
  const std::string prefix = actualMass() ? "Фактическая масса отходов: " : "Количество сырья: ";
  if (timber()) {
    return {kindLine, prefix + c_.Edit21.text() + " куб.м  за I-е полугодие",
            prefix + c_.Edit26.text() + " тонн   за II-е полугодие"};
  }
  return {kindLine, prefix + c_.Edit21.text() + " т/год"};
}

double TTBODerevo::Second() const {
  // Sawn wood of the second half-year, tonnes.
  return timber() ? core::readAmount(c_.Edit26) : 0.0;
}

// The vectors are cleared before the check, so without a kind they end up zero rather than keeping
// an earlier result; Amount keeps its old value.
void TTBODerevo::Compute() {
  core::zero(Current);
  core::zero(CurrentHalf1);
  core::zero(CurrentHalf2);
  if (materialAt(KindIndex) == nullptr) return;
  ReadAmount();
  // Read before anything is written.
  const core::EntryPreview e = amountsOf(Amount, Second());
  Current = e.amounts;
  CurrentHalf1 = e.half1;
  CurrentHalf2 = e.half2;
}

std::optional<core::EntryPreview> TTBODerevo::Preview() const {
  if (materialAt(KindIndex) == nullptr) return std::nullopt;
  // Read into a local instead of through ReadAmount, which would change Amount.
  const double raw = core::readAmount(c_.Edit21);
  core::EntryPreview e = amountsOf(raw, Second());
  e.lines = Lines();
  return e;
}

void TTBODerevo::AddEntry() {
  // Compute would tolerate a missing kind, but Lines would dereference null.
  if (materialAt(KindIndex) == nullptr) return;
  Compute();
  entries.add(Current, CurrentHalf1, CurrentHalf2, Lines());
  // Comes after the log has received the vectors and lines, because moving on to the next entry
  // may clear the inputs they are taken from.
  core::nextEntry(*this);
}

void TTBODerevo::OnEnableToggled() {
  switch_.toggled(*this);
}

// The amount in Edit26 and the mode are not written as fields of their own; they show only through
// the vectors.
void TTBODerevo::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  out.vector("CurrentHalf1", CurrentHalf1);
  out.vector("CurrentHalf2", CurrentHalf2);
  entries.describe(out);
}

}  // namespace sources
