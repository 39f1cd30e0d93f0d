#include "sources/waste/UnitTBOAvto.h"

#include "core/Number.h"
#include "sources/waste/UnitTBOAvtoTables.h"

namespace sources {

using tboavto::Basis;
using tboavto::kActualMass;
using tboavto::kNorms;
using tboavto::kVehicleCount;
using tboavto::kVehicles;
using tboavto::Norm;

TTBOAvto::TTBOAvto(TBOAvtoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo14, controls.CheckBox20, *this),
      c_(controls),
      switch_(controls.CheckBox20, main) {}

void TTBOAvto::Setup() {
  switch_.install(*this);
  c_.ComboBox22.OnChange = [this] { KindChosen(); };
  c_.CheckBox29.OnClick = [this] { ActualMassToggled(); };
  c_.Panel3.setVisible(false);
}

void TTBOAvto::ResetEntry(bool keepAdded) {
  c_.ComboBox22.clear();
  for (std::string_view name : kVehicles) c_.ComboBox22.addItem(std::string(name));
  c_.ComboBox22.setText("");
  c_.ComboBox25.setItemIndex(-1);
  KindIndex = -1;
  c_.Edit28.setText("0");
  c_.Edit25.setText("0");
  c_.Edit35.setText("0");
  if (!keepAdded) entries.reset();
}

void TTBOAvto::EnableInputs(bool on) {
  c_.ComboBox22.setEnabled(on);
  c_.Label62.setEnabled(on);
  c_.Label67.setEnabled(on);
  c_.Label64.setEnabled(on);
  c_.Edit28.setEnabled(false);
  c_.Edit25.setEnabled(false);
  c_.CheckBox21.setChecked(false);
  c_.CheckBox21.setEnabled(false);
  c_.CheckBox29.setEnabled(on);
  c_.CheckBox29.setChecked(false);  // hides Panel3 through its click handler
}

// Any change of the vehicle list, even one that chooses nothing (index -1, which
// Compute and AddEntry then ignore); no table is indexed here.
void TTBOAvto::KindChosen() {
  c_.Edit28.setEnabled(true);
  c_.Edit25.setEnabled(true);
  c_.CheckBox21.setEnabled(true);
  KindIndex = c_.ComboBox22.itemIndex();
}

void TTBOAvto::ActualMassToggled() {
  const bool shown = c_.CheckBox29.checked();
  c_.Panel3.setVisible(shown);
  if (!shown) return;  // the waste chosen before stays chosen
  c_.ComboBox25.clear();
  for (core::Substance waste : kActualMass) c_.ComboBox25.addItem(std::string(core::nameOf(waste)));
  c_.ComboBox25.setText("");
  c_.Edit35.setText("0");
}

void TTBOAvto::ReadAmount() {
  Amount = core::readAmount(c_.Edit25);
  Washing = c_.CheckBox21.checked();
}

const core::Substance* TTBOAvto::ActualWaste() const {
  return core::rowAt(kActualMass, c_.ComboBox25.itemIndex());
}

core::SubstanceVector TTBOAvto::amountsOf(double mileageTyped, bool washing) const {
  core::SubstanceVector amounts{};
  // The actual mass counts whether or not its panel is on show; a vehicle's norms below
  // overwrite it where they share a cell.
  if (const core::Substance* actual = ActualWaste(); actual != nullptr) {
    core::cell(amounts, *actual) = core::readAmount(c_.Edit35);
  }
  if (!core::picks(KindIndex, kVehicleCount)) return amounts;
  const core::Ext mileage = mileageTyped;  // thousands of km
  const core::Ext litres = core::readAmount(c_.Edit28);
  const auto kind = static_cast<std::size_t>(KindIndex);
  for (const Norm& row : kNorms) {
    const core::Ext norm = row.byVehicle[kind];
    switch (row.basis) {
      case Basis::Mileage:
        core::cell(amounts, row.waste) = (mileage * norm * 0.001L).toDouble();
        break;
      case Basis::WashMileage:
        if (washing) core::cell(amounts, row.waste) = (mileage * norm * 0.001L).toDouble();
        break;
      case Basis::Fuel:
        core::cell(amounts, row.waste) = (litres * norm).toDouble();
        break;
    }
  }
  return amounts;
}

std::vector<std::string> TTBOAvto::Lines() const {
  if (core::picks(KindIndex, kVehicleCount)) {
    return {"Вид транспорта: " + std::string(core::selectedRow(kVehicles, KindIndex)),
            "Расход топлива: " + c_.Edit28.text() + " литров",
            "Средний пробег транспорта: " + c_.Edit25.text() + " тыс.км",
            c_.CheckBox21.checked() ? "Наличие мойки: ЕСТЬ" : "Наличие мойки: НЕТ"};
  }
  return {"Вид отхода: " + std::string(core::nameOf(*ActualWaste())),
          "Количество: " + c_.Edit35.text() + " тонн"};
}

void TTBOAvto::Compute() {
  core::zero(Current);
  if (core::picks(KindIndex, kVehicleCount)) ReadAmount();
  Current = amountsOf(Amount, Washing);
}

std::optional<core::EntryPreview> TTBOAvto::Preview() const {
  // What the next "Добавить" adds: a vehicle's entry (an actual mass chosen with it
  // inside), else the actual mass alone.
  if (core::picks(KindIndex, kVehicleCount)) {
    const double mileage = core::readAmount(c_.Edit25);
    return core::EntryPreview{.amounts = amountsOf(mileage, c_.CheckBox21.checked()),
                              .lines = Lines()};
  }
  if (ActualWaste() == nullptr) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(0, false), .lines = Lines()};
}

void TTBOAvto::AddEntry() {
  // A vehicle entry first: its reset clears the waste list too, so an actual mass chosen
  // with it is added inside it and not logged by itself.
  if (core::picks(KindIndex, kVehicleCount)) {
    Compute();
    entries.add(Current, Lines());
    core::nextEntry(*this);
  }
  if (ActualWaste() != nullptr) {
    Compute();
    entries.add(Current, Lines());
    core::nextEntry(*this);
  }
}

void TTBOAvto::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOAvto::describe(core::FieldSink& out) const {
  out.integer("KindIndex", KindIndex);
  out.number("Amount", Amount);
  out.integer("Washing", Washing ? 1 : 0);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
