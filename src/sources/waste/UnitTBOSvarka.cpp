/*
 * Turns a tonnage of welding material into tonnes of waste in one catalogue cell, and logs the
 * entries the user adds. Choosing a kind stores its table row in KindIndex and opens the amount
 * edit. Compute then reads the edit into Amount and fills Current through amountsOf, and AddEntry
 * logs that result with its text lines. Preview takes the same path but returns the result and
 * leaves the fields alone.
 */
#include "sources/waste/UnitTBOSvarka.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/Number.h"

namespace sources {

namespace {

// Welding waste by the material it comes from: tonnes of waste per tonne of material
// consumed, into one catalogue cell.
struct WeldingWaste {
  std::string_view name;
  std::string_view unit;  // the caption after the amount edit
  core::Substance waste;
  std::string_view wasteName;  // the catalogue's name of the waste
  long double yield;
};

// ComboBox21 is filled from this table and KindIndex is a row of it, so the order here is the
// order of the list.
constexpr auto kWeldingWastes = std::to_array<WeldingWaste>({
    {"Огарки (электроды)", "тонн   израсходованных электродов", core::Substance::ElectrodeStubs,
     "Огарки (электроды)", 0.15L},
    {"Шлак известковый от газосварки", "тонн   израсходованного карбита кальция",
     core::Substance::LimeSlag, "Шлак известковый", 1.156L},
});
static_assert(kWeldingWastes.size() == 2);
static_assert(core::allOfKind(kWeldingWastes, core::SubstanceKind::Waste, &WeldingWaste::waste));
static_assert(core::namedAsInCatalogue(kWeldingWastes, &WeldingWaste::waste,
                                       &WeldingWaste::wasteName));

}  // namespace

TTBOSvarka::TTBOSvarka(TBOSvarkaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo13, controls.CheckBox18, *this),
      c_(controls),
      switch_(controls.CheckBox18, main) {}

void TTBOSvarka::Setup() {
  switch_.install(*this);
  c_.ComboBox21.OnChange = [this] { KindChosen(); };
}

void TTBOSvarka::ResetEntry(bool keepAdded) {
  c_.ComboBox21.clear();
  core::fillNames(c_.ComboBox21, kWeldingWastes);
  c_.ComboBox21.setText("");
  KindIndex = -1;
  c_.Edit23.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBOSvarka::EnableInputs(bool on) {
  c_.ComboBox21.setEnabled(on);
  c_.Label59.setEnabled(on);
  c_.Label60.setEnabled(on);
  c_.Label61.setEnabled(on);
  // The amount edit stays disabled even when the group is switched on. KindChosen opens it,
  // because an amount means nothing without a yield.
  c_.Edit23.setEnabled(false);
}

void TTBOSvarka::KindChosen() {
  c_.Edit23.setEnabled(true);
  const int kind = c_.ComboBox21.itemIndex();
  // A change that chooses no kind leaves the unit caption as it was.
  if (const WeldingWaste* row = core::rowAt(kWeldingWastes, kind); row != nullptr) {
    c_.Label61.setText(std::string(row->unit));
  }
  KindIndex = kind;
}

void TTBOSvarka::ReadAmount() {
  Amount = core::readAmount(c_.Edit23);
}

core::SubstanceVector TTBOSvarka::amountsOf(double amount) const {
  // The callers must have checked KindIndex with core::picks before coming here.
  const WeldingWaste& row = core::selectedRow(kWeldingWastes, KindIndex);
  core::SubstanceVector amounts{};
  // The yield is applied in core::Ext and converted to double once, at the end. For 2 tonnes of
  // electrodes the cell gets 2 * 0.15 = 0.3, and for 2 tonnes of carbide 2 * 1.156 = 2.312.
  core::cell(amounts, row.waste) = (core::Ext(amount) * row.yield).toDouble();
  return amounts;
}

std::vector<std::string> TTBOSvarka::Lines() const {
  return {"Вид отходов: " + std::string(core::selectedRow(kWeldingWastes, KindIndex).name),
          "Количество: " + c_.Edit23.text() + " " + c_.Label61.text()};
}

void TTBOSvarka::Compute() {
  // Cleared before the check, so that without a chosen kind Current is zero and not the previous
  // result. Amount keeps its old value then.
  core::zero(Current);
  if (!core::picks(KindIndex, kWeldingWastes.size())) return;
  ReadAmount();
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TTBOSvarka::Preview() const {
  if (!core::picks(KindIndex, kWeldingWastes.size())) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit23)), .lines = Lines()};
}

void TTBOSvarka::AddEntry() {
  if (!core::picks(KindIndex, kWeldingWastes.size())) return;
  Compute();
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TTBOSvarka::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOSvarka::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
