#include "sources/waste/UnitTBOVid.h"

#include "core/Number.h"
#include "sources/waste/UnitTBOVidTables.h"

namespace sources {

namespace {

using tbovid::kKinds;

constexpr std::string_view kDaysCaption = "Количество рабочих дней:";
// Actual-mass mode: the masses of the two half-years, or the enterprise's yearly mass.
constexpr std::string_view kActualHalf1Caption =
    "                           Количество:                    куб.м   за I-е полугодие";
constexpr std::string_view kActualHalf2Caption =
    "                           Количество:                    тонн   за II-е полугодие";
constexpr std::string_view kActualYearCaption =
    "                           Количество:                   тонн/год";
// Norm mode while the list names no kind: a caption that promises no unit.
constexpr std::string_view kNoKindCaption = "Количество:";
constexpr std::string_view kActualMass = "Фактическая масса отходов: ";

const tbovid::ActivityKind* kindAt(int index) {
  return core::rowAt(kKinds, index);
}

// The log line of the number of units: the amount label without its leading blanks, up
// to its colon, then the number as typed and the unit that the label names after the
// colon (square metres of trading floor), if any.
std::string unitsLine(std::string_view label, const std::string& typed) {
  const std::size_t start = label.find_first_not_of(' ');
  const std::size_t colon = label.find(':');
  std::string line(label.substr(start, colon + 1 - start));
  line += " " + typed;
  const std::size_t unit = label.find_first_not_of(' ', colon + 1);
  if (unit != std::string_view::npos) line += " " + std::string(label.substr(unit));
  return line;
}

}  // namespace

TTBOVid::TTBOVid(TBOVidControls& controls, core::SwitchListener& main)
    : entries(controls.Memo16, controls.CheckBox15, *this),
      c_(controls),
      switch_(controls.CheckBox15, main) {}

void TTBOVid::Setup() {
  switch_.install(*this);
  c_.ComboBox18.OnChange = [this] { ComboBox18Change(); };
  c_.CheckBox27.OnClick = [this] { CheckBox27Click(); };
}

void TTBOVid::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox18, kKinds);
  c_.ComboBox18.setText("");
  KindIndex = -1;
  c_.Edit19.setText("250");
  c_.Edit20.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBOVid::EnableInputs(bool on) {
  // Unchecking a checked box runs the mode refresh: the group is back in norm mode.
  c_.CheckBox27.setEnabled(false);
  c_.CheckBox27.setChecked(false);
  c_.ComboBox18.setEnabled(on);
  c_.Label50.setEnabled(on);
  c_.Label51.setEnabled(on);
  c_.Label54.setEnabled(on);
  c_.Edit19.setEnabled(false);
  c_.Edit20.setEnabled(false);
}

void TTBOVid::ComboBox18Change() {
  c_.Edit19.setEnabled(true);
  c_.Edit20.setEnabled(true);
  c_.CheckBox27.setEnabled(true);
  KindIndex = c_.ComboBox18.itemIndex();
  // The mode stays as it is; its refresh sets the captions of the new kind and resets
  // both quantities.
  CheckBox27Click();
}

void TTBOVid::CheckBox27Click() {
  c_.Edit19.setText("250");
  c_.Edit20.setText("0");
  c_.Label54.setVisible(true);
  c_.Edit20.setVisible(true);
  if (c_.CheckBox27.checked()) {
    c_.Edit19.setText("0");
    c_.Label51.setText(std::string(kActualHalf1Caption));
    c_.Label54.setText(std::string(kActualHalf2Caption));
    if (enterprise()) {
      // The enterprise's waste is one yearly mass.
      c_.Label51.setText(std::string(kActualYearCaption));
      c_.Label54.setVisible(false);
      c_.Edit20.setVisible(false);
    }
  } else {
    c_.Label51.setText(std::string(kDaysCaption));
    const tbovid::ActivityKind* kind = kindAt(KindIndex);
    c_.Label54.setText(std::string(kind != nullptr ? kind->amountLabel : kNoKindCaption));
  }
}

bool TTBOVid::enterprise() const {
  const tbovid::ActivityKind* kind = kindAt(KindIndex);
  return kind != nullptr && kind->enterprise;
}

void TTBOVid::ReadAmount() {
  Amount = core::readAmount(c_.Edit20);
}

core::EntryPreview TTBOVid::amountsOf(double first, double units) const {
  const tbovid::ActivityKind& kind = *kindAt(KindIndex);
  core::EntryPreview e;
  // Norm mode: the working days; actual-mass mode: the first quantity.
  if (c_.CheckBox27.checked()) {
    if (enterprise()) {
      core::cell(e.amounts, tbovid::kEnterpriseWaste) = first;
    } else {
      core::cell(e.half1, tbovid::kHouseholdWaste) = first;
      core::cell(e.half2, tbovid::kHouseholdWaste) = units;
    }
    return e;
  }
  const core::Ext days = first;
  const core::Ext n = units;
  if (enterprise()) {
    // The enterprise's yearly tonnes come from the volume norm, not the mass norm.
    core::cell(e.amounts, tbovid::kEnterpriseWaste) =
        (days * (n * kind.volumeNorm) / kind.divisor / 1000.0L).toDouble();
    return e;
  }
  core::cell(e.half1, tbovid::kHouseholdWaste) =
      (days * (n * kind.volumeNorm) / kind.divisor / 1000.0L / 2.0L).toDouble();
  core::cell(e.half2, tbovid::kHouseholdWaste) =
      (days * (n * kind.massNorm) / kind.divisor / 1000.0L / 2.0L).toDouble();
  return e;
}

std::vector<std::string> TTBOVid::Lines() const {
  const tbovid::ActivityKind& kind = *kindAt(KindIndex);
  const std::string kindLine = "Вид деятельности: " + std::string(kind.name);
  const std::string actual(kActualMass);
  if (!c_.CheckBox27.checked()) {
    return {kindLine, "Количество рабочих дней: " + c_.Edit19.text(),
            unitsLine(kind.amountLabel, c_.Edit20.text())};
  }
  if (enterprise()) return {kindLine, actual + c_.Edit19.text() + " тонн/год"};
  return {kindLine, actual + c_.Edit19.text() + " куб.м   за I-е полугодие",
          actual + c_.Edit20.text() + " тонн   за II-е полугодие"};
}

void TTBOVid::Compute() {
  core::zero(Current);
  core::zero(CurrentHalf1);
  core::zero(CurrentHalf2);
  if (kindAt(KindIndex) == nullptr) return;
  ReadAmount();
  const core::EntryPreview e = amountsOf(core::readAmount(c_.Edit19), Amount);
  Current = e.amounts;
  CurrentHalf1 = e.half1;
  CurrentHalf2 = e.half2;
}

std::optional<core::EntryPreview> TTBOVid::Preview() const {
  if (kindAt(KindIndex) == nullptr) return std::nullopt;
  // In the order Compute reads them, so that the same text is told.
  const double units = core::readAmount(c_.Edit20);
  core::EntryPreview e = amountsOf(core::readAmount(c_.Edit19), units);
  e.lines = Lines();
  return e;
}

void TTBOVid::AddEntry() {
  if (kindAt(KindIndex) == nullptr) return;
  Compute();
  entries.add(Current, CurrentHalf1, CurrentHalf2, Lines());
  core::nextEntry(*this);
}

void TTBOVid::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOVid::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  out.vector("CurrentHalf1", CurrentHalf1);
  out.vector("CurrentHalf2", CurrentHalf2);
  entries.describe(out);
}

}  // namespace sources
