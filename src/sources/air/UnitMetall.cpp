/*
 * Computes the yearly dust of one metal-working machine from its kind, wheel diameter, working
 * hours and optional gas cleaning. Choosing a kind fills the diameter list, and choosing a
 * diameter opens the hours edit; both indexes must name a table row before anything is computed.
 * Read gathers the edits and the check box into one Readings value, which amountsOf turns into
 * tonnes for Compute and Preview alike. AddEntry logs the result and then moves to the next entry.
 */
#include "sources/air/UnitMetall.h"

#include "core/Number.h"
#include "sources/air/UnitMetallTables.h"

namespace sources {

using namespace metall;

TMetall::TMetall(MetallControls& controls, core::SwitchListener& main)
    : entries(controls.Memo7, controls.CheckBox10, *this),
      c_(controls),
      switch_(controls.CheckBox10, main) {}

// The three handlers capture this, so the module must not move while its controls can still call
// them.
void TMetall::Setup() {
  switch_.install(*this);
  c_.ComboBox12.OnChange = [this] { ComboBox12Change(); };
  c_.ComboBox13.OnChange = [this] { ComboBox13Change(); };
  c_.CheckBox11.OnClick = [this] { CheckBox11Click(); };
}

void TMetall::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox12, MachiningKinds);
  c_.ComboBox12.setItemIndex(-1);
  // Its items stay until a kind is chosen. Emptied by index: the one empty item of a kind
  // without diameters would match an empty text.
  c_.ComboBox13.setItemIndex(-1);
  // Both indexes are cleared directly, so the reset does not depend on the list handlers being
  // called.
  KindIndex = -1;
  DiameterIndex = -1;
  if (!keepAdded) entries.reset();
}

// Whatever on is, this also puts the page back to its starting look: numbers at "0", diameter list
// visible but disabled, cleaning unticked. ComboBox12Change relies on that when the kind changes.
void TMetall::EnableInputs(bool on) {
  c_.Edit15.setText("0");
  c_.Edit13.setText("0");
  c_.ComboBox12.setEnabled(on);
  c_.Label34.setEnabled(on);
  c_.Label36.setEnabled(on);
  c_.Label41.setEnabled(on);
  c_.ComboBox13.setEnabled(false);
  c_.ComboBox13.setVisible(true);
  c_.Label36.setVisible(true);
  c_.Label37.setEnabled(false);
  c_.Edit15.setEnabled(false);
  c_.Edit13.setEnabled(false);
  c_.CheckBox11.setChecked(false);  // runs the gas-cleaning handler when it was ticked
}

// A change that selects no kind leaves nothing chosen and indexes no table.
void TMetall::ComboBox12Change() {
  const int k = c_.ComboBox12.itemIndex();
  EnableInputs(false);
  EnableInputs(true);
  // A diameter index has a meaning only within its kind: row 2 is 200 mm for sharpening but 300 mm
  // for cylindrical grinding. It must not survive a change of kind.
  DiameterIndex = -1;
  if (!core::picks(k, MachiningKinds.size())) {
    c_.ComboBox13.clear();
    KindIndex = -1;
    return;
  }
  const MachiningKind& kind = core::selectedRow(MachiningKinds, k);
  c_.ComboBox13.setEnabled(true);
  core::fillNames(c_.ComboBox13, kind.wheels);  // one empty item for a kind without diameters
  c_.ComboBox13.setItemIndex(-1);
  KindIndex = k;
  // Such a kind has a single unnamed wheel, so row 0 is chosen on the user's behalf and the list
  // is hidden. The direct call sets DiameterIndex to 0 and enables the hours edit without waiting
  // for an OnChange.
  if (!kind.hasDiameters) {
    c_.Label36.setVisible(false);
    c_.ComboBox13.setVisible(false);
    c_.ComboBox13.setItemIndex(0);
    ComboBox13Change();
  }
}

void TMetall::ComboBox13Change() {
  c_.Edit15.setEnabled(true);
  // Stored unchecked, -1 included; Chosen tests it against the wheels of the current kind.
  DiameterIndex = c_.ComboBox13.itemIndex();
}

// Unticking only disables the percentage. Its text stays, and amountsOf ignores the share while
// cleaning is off.
void TMetall::CheckBox11Click() {
  const bool on = c_.CheckBox11.checked();
  c_.Label37.setEnabled(on);
  c_.Edit13.setEnabled(on);
}

// Both edits are parsed, with gas cleaning or without; a bad number leaves the fields
// as they were.
TMetall::Readings TMetall::Read() const {
  // For example, 1000 hours give an amount of 200, and 80 percent gives a share of 0.8.
  const core::Ext hours = core::readAmount(c_.Edit15);
  const bool cleaning = c_.CheckBox11.checked();
  const core::Ext percent = core::readAmount(c_.Edit13);
  return Readings{.amount = (0.2L * hours).toDouble(),
                  .hasGasCleaning = cleaning,
                  .cleaningShare = (percent / 100.0L).toDouble()};
}

void TMetall::ReadAmount() {
  const Readings r = Read();
  Amount = r.amount;
  HasGasCleaning = r.hasGasCleaning;
  CleaningShare = r.cleaningShare;
}

// The kind is looked up first because the diameter can only be tested against that kind's own
// wheels; a missing kind ends the test before its pointer is used.
bool TMetall::Chosen() const {
  const MachiningKind* kind = core::rowAt(MachiningKinds, KindIndex);
  return kind != nullptr && core::rowAt(kind->wheels, DiameterIndex) != nullptr;
}

// Call only when Chosen holds, since both rows are taken from the stored indexes.
core::SubstanceVector TMetall::amountsOf(const Readings& r) const {
  const MachiningKind& kind = core::selectedRow(MachiningKinds, KindIndex);
  const Wheel& q = core::selectedRow(kind.wheels, DiameterIndex);
  core::SubstanceVector amounts{};
  // Grams per second of one machine into tonnes per year.
  for (std::size_t k = 0; k < kind.substances.size(); ++k) {
    // The factor 3.6 turns g/s into kg/h and 0.001 turns kilograms into tonnes. A 100 mm
    // cylindrical grinding wheel running 1000 hours gives 0.01 × 3.6 × 200 × 0.001 = 0.0072 tonnes
    // of abrasive dust. The loop counts substances, not rates, because a kind with one substance
    // leaves its second rate at zero.
    core::cell(amounts, kind.substances[k]) =
        (core::Ext(q.rates[k]) * 3.6L * r.amount * 0.001L).toDouble();
  }
  if (r.hasGasCleaning) {
    // Cleaning scales the whole vector, where unused substances are zero and stay so. A share of
    // 0.8 leaves a fifth: 0.0072 becomes 0.00144 tonnes.
    for (double& amount : amounts) {
      amount = (core::Ext(amount) * (core::Ext(1.0L) - r.cleaningShare)).toDouble();
    }
  }
  return amounts;
}

// The cleaning state is a parameter so that the text agrees with the amounts: Preview passes its
// fresh reading, AddEntry the field that Compute has just set.
std::vector<std::string> TMetall::Lines(bool cleaning) const {
  const MachiningKind& kind = core::selectedRow(MachiningKinds, KindIndex);
  std::vector<std::string> lines{"Тип станка: " + std::string(kind.name)};
  if (kind.hasDiameters) {
    lines.push_back("Диаметр круга: " +
                    std::string(core::selectedRow(kind.wheels, DiameterIndex).name) + " мм");
  }
  lines.push_back("Время работы: " + c_.Edit15.text() + " ч/год");
  lines.push_back(std::string("Наличие газоочистки: ") + (cleaning ? "ЕСТЬ" : "НЕТ"));
  if (cleaning) lines.push_back("Степень очистки воздуха: " + c_.Edit13.text() + " %");
  return lines;
}

void TMetall::Compute() {
  // Zeroed ahead of the check, so an incomplete choice cannot leave the previous result in
  // Current.
  core::zero(Current);
  if (!Chosen()) return;
  ReadAmount();
  Current = amountsOf(Readings{Amount, HasGasCleaning, CleaningShare});
}

std::optional<core::EntryPreview> TMetall::Preview() const {
  if (!Chosen()) return std::nullopt;
  const Readings r = Read();
  return core::EntryPreview{.amounts = amountsOf(r), .lines = Lines(r.hasGasCleaning)};
}

void TMetall::AddEntry() {
  if (!Chosen()) return;
  Compute();
  // Compute must come first, as it sets both Current and HasGasCleaning; the lines are taken from
  // the edits before nextEntry.
  entries.add(Current, Lines(HasGasCleaning));
  core::nextEntry(*this);
}

void TMetall::OnEnableToggled() {
  switch_.toggled(*this);
}

void TMetall::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.integer("DiameterIndex", DiameterIndex);
  out.number("Amount", Amount);
  out.integer("HasGasCleaning", HasGasCleaning ? 1 : 0);
  out.number("CleaningShare", CleaningShare);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
