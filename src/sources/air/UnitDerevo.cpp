/*
 * Turns a kind of woodworking, a machine, the number of machines and their hours into yearly
 * tonnes of dust, less the share taken off by gas cleaning. The choice has two steps:
 * ComboBox3Change sets the kind and fills the list of machines, then ComboBox4Change sets the
 * machine and unlocks the count and the hours. MachineIndex is a position within the machines of
 * KindIndex, so it means nothing without it. Compute stores the four edits in fields before
 * calling amountsOf, while Preview passes them on unstored; neither calculates until Chosen()
 * holds.
 */
#include "sources/air/UnitDerevo.h"

#include <initializer_list>

#include "core/Number.h"
#include "sources/air/UnitDerevoTables.h"

namespace sources {

using derevo::WoodworkingKinds;

namespace {

void setEnabled(std::initializer_list<ui::Control*> controls, bool on) {
  for (ui::Control* c : controls) c->setEnabled(on);
}

}  // namespace

TDerevo::TDerevo(DerevoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo2, controls.CheckBox4, *this),
      c_(controls),
      switch_(controls.CheckBox4, main) {}

void TDerevo::Setup() {
  switch_.install(*this);
  c_.ComboBox3.OnChange = [this] { ComboBox3Change(); };
  c_.ComboBox4.OnChange = [this] { ComboBox4Change(); };
  c_.CheckBox5.OnClick = [this] { CheckBox5Click(); };
}

// The four edits are not reset here; their starting texts come from EnableInputs.
void TDerevo::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox3, WoodworkingKinds);
  c_.ComboBox3.setText("");
  c_.ComboBox4.clear();
  KindIndex = -1;
  MachineIndex = -1;
  HasGasCleaning = false;
  if (!keepAdded) entries.reset();
}

// Puts the edits back to their starting texts whatever the value of on, so each call drops what
// was typed.
void TDerevo::EnableInputs(bool on) {
  c_.Edit9.setText("1");
  c_.Edit6.setText("0");
  c_.Edit8.setText("0");
  c_.Edit7.setText("0");
  setEnabled(
      {&c_.ComboBox3, &c_.Label22, &c_.Label19, &c_.Label27, &c_.Label20, &c_.Label28, &c_.Label21},
      on);
  // These stay locked for either value of on: the list of machines waits for a kind, Edit9 and
  // Edit6 for a machine, and the rest for CheckBox5.
  setEnabled({&c_.ComboBox4, &c_.Label25, &c_.Label23, &c_.Label26, &c_.Label24, &c_.Edit9,
              &c_.Edit6, &c_.Edit8, &c_.Edit7},
             false);
  // Clearing a ticked box runs CheckBox5Click with false.
  c_.CheckBox5.setChecked(false);
}

void TDerevo::ComboBox3Change() {
  const int k = c_.ComboBox3.itemIndex();
  // Together the two calls bring back the starting texts, untick the gas cleaning and lock the
  // machine's inputs, so numbers typed for the former kind do not carry over.
  EnableInputs(false);
  EnableInputs(true);
  if (!core::picks(k, WoodworkingKinds.size())) {
    // Nothing chosen: no kind, so no machines to offer.
    c_.ComboBox4.clear();
    KindIndex = -1;
    MachineIndex = -1;
    return;
  }
  c_.ComboBox4.setEnabled(true);
  core::fillNames(c_.ComboBox4, core::selectedRow(WoodworkingKinds, k).machines);
  c_.ComboBox4.setText("");
  KindIndex = k;
  // The old index pointed into the former kind's list and could name a different machine in this
  // one.
  MachineIndex = -1;
}

void TDerevo::ComboBox4Change() {
  const int m = c_.ComboBox4.itemIndex();
  c_.Edit9.setEnabled(true);
  c_.Edit6.setEnabled(true);
  const derevo::WoodworkingKind* kind = core::rowAt(WoodworkingKinds, KindIndex);
  // Without a kind the pointer is null, and the first test keeps it from being followed.
  MachineIndex = kind != nullptr && core::rowAt(kind->machines, m) != nullptr ? m : -1;
}

// The hours are copied at every toggle, also when the box is cleared, which replaces anything
// typed in Edit8. A later change of Edit6 is not passed on by this handler.
void TDerevo::CheckBox5Click() {
  const bool c = c_.CheckBox5.checked();
  HasGasCleaning = c;
  setEnabled({&c_.Label25, &c_.Label23, &c_.Label26, &c_.Label24, &c_.Edit8, &c_.Edit7}, c);
  // The cleaning starts out running as long as the machines.
  c_.Edit8.setText(c_.Edit6.text());
}

TDerevo::Readings TDerevo::Read() const {
  // All four, gas cleaning on or not.
  return Readings{.machineCount = core::readAmount(c_.Edit9),
                  .workHours = core::readAmount(c_.Edit6),
                  .cleaningHours = core::readAmount(c_.Edit8),
                  .cleaningPercent = core::readAmount(c_.Edit7)};
}

void TDerevo::ReadAmount() {
  // A bad one leaves every field as it was.
  const Readings r = Read();
  MachineCount = r.machineCount;
  WorkHours = r.workHours;
  CleaningHours = r.cleaningHours;
  CleaningPercent = r.cleaningPercent;
}

// The precondition of amountsOf and Lines, which look up both rows without a check of their own.
bool TDerevo::Chosen() const {
  return KindIndex >= 0 && MachineIndex >= 0;
}

// Two machines with a q of 1 working 2000 hours, with cleaning for 1000 of them at 90 percent,
// have E = 2000 - 1000 * 90 / 100 = 1100 and give 0.2 * 2 * 1 * 1100 * 0.001 = 0.44 tonnes.
// Without cleaning E is the full 2000 and the result 0.8.
core::SubstanceVector TDerevo::amountsOf(const Readings& r) const {
  const derevo::Machine& machine =
      core::selectedRow(core::selectedRow(WoodworkingKinds, KindIndex).machines, MachineIndex);
  const core::Ext n = r.machineCount;
  const core::Ext q = machine.q;
  const core::Ext T = r.workHours;
  // With gas cleaning the cleaned share of the hours it runs is taken off; the result is
  // not bounded, so more cleaning than working hours gives a negative amount.
  const core::Ext E =
      HasGasCleaning ? T - core::Ext(r.cleaningHours) * r.cleaningPercent / 100.0L : T;
  core::SubstanceVector amounts{};
  // The machine's row decides which dust receives the amount; the other substances stay 0.
  core::cell(amounts, machine.dust) = (core::Ext(0.2L) * n * q * E * 0.001L).toDouble();
  return amounts;
}

std::vector<std::string> TDerevo::Lines() const {
  const derevo::WoodworkingKind& kind = core::selectedRow(WoodworkingKinds, KindIndex);
  std::vector<std::string> lines{
      "Тип производства: " + std::string(kind.name),
      "Оборудование: " + std::string(core::selectedRow(kind.machines, MachineIndex).name),
      "Количество: " + c_.Edit9.text() + " шт", "Время работы: " + c_.Edit6.text() + " ч/год"};
  // The same flag selects the formula in amountsOf, so the log and the amount agree on whether
  // there was cleaning.
  if (HasGasCleaning) {
    lines.insert(lines.end(), {"Наличие газоочистки: ЕСТЬ",
                               "Время работы газоочистки: " + c_.Edit8.text() + " ч/год",
                               "Степень очистки воздуха: " + c_.Edit7.text() + " %"});
  } else {
    lines.emplace_back("Наличие газоочистки: НЕТ");
  }
  return lines;
}

void TDerevo::Compute() {
  core::zero(Current);
  if (!Chosen()) return;
  ReadAmount();
  // The braces fill Readings by position and all four are doubles, so a changed order would still
  // compile and give wrong amounts.
  Current = amountsOf(Readings{MachineCount, WorkHours, CleaningHours, CleaningPercent});
}

std::optional<core::EntryPreview> TDerevo::Preview() const {
  if (!Chosen()) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(Read()), .lines = Lines()};
}

void TDerevo::AddEntry() {
  if (!Chosen()) return;
  Compute();
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TDerevo::OnEnableToggled() {
  switch_.toggled(*this);
}

// Gives the stored fields, which ReadAmount fills, so text typed since then does not show here.
void TDerevo::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.integer("MachineIndex", MachineIndex);
  out.number("MachineCount", MachineCount);
  out.number("WorkHours", WorkHours);
  out.integer("HasGasCleaning", HasGasCleaning ? 1 : 0);
  out.number("CleaningHours", CleaningHours);
  out.number("CleaningPercent", CleaningPercent);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
