/*
 * Turns the fuel a heating boiler burned in a year into tonnes of pollutants and logs the results
 * as entries. Control runs through the two combo boxes: picking a boiler fills the fuel list, and
 * picking a fuel unlocks the amount and shows its unit. The two indexes then select a table row
 * whose Burn value decides the formula set. Compute, Preview and AddEntry share that calculation,
 * and they test Chosen first because the table lookups rely on valid indexes.
 */
#include "sources/air/UnitToplivo.h"

#include <initializer_list>

#include "core/Number.h"
#include "sources/air/UnitToplivoTables.h"

namespace sources {

using core::cell;
using core::Ext;
using enum core::Substance;
using toplivo::BoilerTypes;
using toplivo::Burn;

namespace {

// Tonnes per year by the boiler emission method; B is the yearly fuel in its unit. The
// factors 1 stand where a correction coefficient of the method is 1.
void burnGas(core::SubstanceVector& out, Ext B) {  // B in thousands of cubic metres
  // For B = 100, y is about 0.229 and its root 0.479, so the first bracket below is about 0.0354
  // and the nitrogen oxide about 0.155 tonnes.
  const Ext y = B / 4320 / 3.6L * 35.63L;
  // y^0.5 as e^(0.5 ln y): an amount of 0 or below is a floating-point error.
  cell(out, NitrogenOxide) =
      ((core::power(y, 0.5L) * 0.0113L + 0.03L) * (35.63L * B) * 1 * 1 * 1.225L * 1 * 1 * 0.001L)
          .toDouble();
  // From here on the gas amounts are proportional to B, unlike the nitrogen oxide, whose factor
  // grows with B too.
  cell(out, SulphurDioxide) = (0.02L * B * 0.01L * 1 * 1 * 0.728L).toDouble();
  cell(out, CarbonMonoxide) = (0.001L * B * 3.563L * 1).toDouble();
  cell(out, Benzopyrene) = (0.0001547028L * B * 0.000001L * 1).toDouble();
}

// The power has a constant base, so every amount here is proportional to B and an amount of 0
// gives zeros instead of the error that burnGas raises.
void burnWood(core::SubstanceVector& out, Ext B) {  // B in cubic metres
  cell(out, NitrogenOxide) =
      (0.98L * B * 10.24L * 0.011L * 2.5L * 6.46L * core::power(0.1536L, 0.25L) * 1 * 0.001L)
          .toDouble();
  cell(out, CarbonMonoxide) = (0.001L * B * 20.48L * 0.98L).toDouble();
  cell(out, SuspendedMatterInAir) = (0.01L * B * 0.6L * 0.3L * 1).toDouble();
  cell(out, BlackCarbon) = (0.01L * B * 1 * 0.6266829865361077L).toDouble();  // 20.48 / 32.68
  cell(out, Benzopyrene) = (0.0551859266L * B * 0.98L * 0.000001L * 1).toDouble();
}

void burnCoal(core::SubstanceVector& out, Ext B) {  // B in tonnes
  cell(out, NitrogenOxide) = (0.93L * B * 22.02L * 0.106012L * 1 * 0.001L).toDouble();
  cell(out, SulphurDioxide) = (0.02L * B * 3.2L * 0.9L * 1).toDouble();
  cell(out, CarbonMonoxide) = (0.001L * B * 44.04L * 0.93L).toDouble();
  // For B = 100 this is 0.01 * 100 * 23 * 0.3 = 6.9 tonnes.
  cell(out, SilicaDust20To70) = (0.01L * B * 23 * 0.3L * 1).toDouble();
  cell(out, BlackCarbon) = (0.01L * B * 1 * 3.9L * 22.02L / 32.68L).toDouble();
  cell(out, Benzopyrene) = (0.0566285916L * B * 0.93L * 0.000001L * 1).toDouble();
}

void burnFuelOil(core::SubstanceVector& out, Ext B) {  // B in tonnes
  const Ext y = 0.999L * B / 4320 / 3.6L * 40.28L;
  // y enters as e^(ln y), so an amount of 0 or below is a floating-point error; K is kept
  // as a double.
  const double K = (core::exp(core::ln(y)) * 0.5L * 0.0113L + 0.1L).toDouble();
  cell(out, NitrogenOxide) = (0.999L * B * 40.28L * K * 1.113L * 0.001L).toDouble();
  cell(out, SulphurDioxide) = (0.02L * B * 0.3L * 0.98L * 1).toDouble();
  cell(out, CarbonMonoxide) = (0.001L * B * 5.2364L * 0.999L).toDouble();
  cell(out, BlackCarbon) = (0.01L * B * 1 * 0.12325581395348838L).toDouble();  // 5.3 / 43
  // For B = 100 this is 63400 * 100 * 0.95 * 0.000001 = 6.023 tonnes.
  cell(out, SuspendedMatterInAir) = (63400 * B * 0.95L * 1 * 0.000001L).toDouble();
  cell(out, Benzopyrene) = (0.0000208726L * B * 0.999L * 0.000001L * 1).toDouble();
}

}  // namespace

// The log receives *this before c_ and switch_ are initialised, so its constructor must not call
// back into the module.
TToplivo::TToplivo(ToplivoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo5, controls.CheckBox6, *this),
      c_(controls),
      switch_(controls.CheckBox6, main) {}

// The handlers capture this, so the module must stay at one address while the controls can fire
// them.
void TToplivo::Setup() {
  switch_.install(*this);
  c_.ComboBox1.OnChange = [this] { ComboBox1Change(); };
  c_.ComboBox5.OnChange = [this] { ComboBox5Change(); };
}

// Amount and Current keep their values, and the fuel list is not emptied; with BoilerIndex at -1,
// ComboBox5Change ignores a pick from it.
void TToplivo::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox1, BoilerTypes);
  c_.ComboBox1.setText("");
  c_.ComboBox5.setText("");
  BoilerIndex = -1;
  FuelIndex = -1;
  if (!keepAdded) entries.reset();
}

void TToplivo::EnableInputs(bool on) {
  c_.Edit2.setText("0");
  c_.Label7.setText("");
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &c_.ComboBox1, &c_.Label2, &c_.Label3, &c_.Label6, &c_.Label7}) {
    control->setEnabled(on);
  }
  // These two stay locked even when the group is switched on: ComboBox1Change unlocks the fuel
  // list and ComboBox5Change the amount.
  c_.ComboBox5.setEnabled(false);
  c_.Edit2.setEnabled(false);
}

void TToplivo::ComboBox1Change() {
  const int k = c_.ComboBox1.itemIndex();
  if (!core::picks(k, BoilerTypes.size())) return;
  // Drops the amount and unit that belonged to the previous boiler's fuel. This also locks the
  // fuel list, so it has to come before the list is enabled below.
  EnableInputs(false);
  EnableInputs(true);
  // A fuel index has meaning only within its boiler's list: 3 is fuel oil for the first type, but
  // past the end of the stove's two fuels.
  FuelIndex = -1;
  c_.ComboBox5.setEnabled(true);
  core::fillNames(c_.ComboBox5, core::selectedRow(BoilerTypes, k).fuels);
  c_.ComboBox5.setText("");
  BoilerIndex = k;
}

// Needs a boiler chosen first. Another fuel of the same boiler changes the unit but leaves the
// typed number, so 100 cubic metres of wood becomes 100 tonnes when coal is picked.
void TToplivo::ComboBox5Change() {
  const int f = c_.ComboBox5.itemIndex();
  const toplivo::BoilerType* boiler = core::rowAt(BoilerTypes, BoilerIndex);
  if (boiler == nullptr) return;
  const toplivo::Fuel* fuel = core::rowAt(boiler->fuels, f);
  if (fuel == nullptr) return;
  c_.Edit2.setEnabled(true);
  c_.Label7.setText(std::string(fuel->unit));
  FuelIndex = f;
}

void TToplivo::ReadAmount() {
  Amount = core::readAmount(c_.Edit2);
}

// Since a new boiler clears FuelIndex, two non-negative indexes mean that the fuel belongs to the
// current boiler.
bool TToplivo::Chosen() const {
  return BoilerIndex >= 0 && FuelIndex >= 0;
}

core::SubstanceVector TToplivo::amountsOf(double amount) const {
  const auto& fuel =
      core::selectedRow(core::selectedRow(BoilerTypes, BoilerIndex).fuels, FuelIndex);
  // Starts at zero, so substances that a formula does not set stay zero, such as sulphur dioxide
  // for wood.
  core::SubstanceVector amounts{};
  // A new Burn value needs its own case here, or its fuel would yield only zeros.
  switch (fuel.burn) {
    case Burn::Gas:
      burnGas(amounts, amount);
      break;
    case Burn::Wood:
      burnWood(amounts, amount);
      break;
    case Burn::Coal:
      burnCoal(amounts, amount);
      break;
    case Burn::FuelOil:
      burnFuelOil(amounts, amount);
      break;
  }
  return amounts;
}

// Logs the amount as typed, not the parsed Amount, with the unit from the label.
std::vector<std::string> TToplivo::Lines() const {
  const auto& boiler = core::selectedRow(BoilerTypes, BoilerIndex);
  const auto& fuel = core::selectedRow(boiler.fuels, FuelIndex);
  return {"Тип котла: " + std::string(boiler.name),
          "Вид сожженного топлива: " + std::string(fuel.name),
          "Количество: " + c_.Edit2.text() + " " + c_.Label7.text()};
}

// Without a full choice Current ends at zero, while Amount keeps its last value.
void TToplivo::Compute() {
  core::zero(Current);
  if (!Chosen()) return;
  ReadAmount();
  // Computed aside, so that a floating-point error leaves Current at zero.
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TToplivo::Preview() const {
  if (!Chosen()) return std::nullopt;
  // Parses Edit2 directly, because ReadAmount would overwrite Amount.
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit2)), .lines = Lines()};
}

void TToplivo::AddEntry() {
  if (!Chosen()) return;
  Compute();
  // Current and the lines come from the live choice and inputs, so they must be taken before
  // nextEntry moves on.
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TToplivo::OnEnableToggled() {
  switch_.toggled(*this);
}

// The keys are plain text and do not follow a renamed field.
void TToplivo::describe(core::FieldSink& out) const {
  out.integer("BoilerIndex", BoilerIndex);
  out.integer("FuelIndex", FuelIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
