/*
 * Computes the yearly emissions of painting from the application method, the kind and brand of
 * material and its mass, and logs them as entries. The inputs open one after another: a method
 * opens the kinds, a kind fills and opens the brands, and a brand opens the mass field. The three
 * indexes hold the choice, and nothing is computed, previewed or added until all of them are set.
 */
#include "sources/air/UnitKraska.h"

#include <initializer_list>

#include "core/Number.h"
#include "sources/air/UnitKraskaTables.h"

namespace sources {

using core::Ext;
using kraska::PaintMaterials;
using kraska::PaintMethods;

TKraska::TKraska(KraskaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo4, controls.CheckBox8, *this),
      c_(controls),
      switch_(controls.CheckBox8, main) {}

void TKraska::Setup() {
  switch_.install(*this);
  c_.ComboBox6.OnChange = [this] { ComboBox6Change(); };
  c_.ComboBox7.OnChange = [this] { ComboBox7Change(); };
  c_.ComboBox8.OnChange = [this] { ComboBox8Change(); };
}

void TKraska::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox6, PaintMethods);
  core::fillNames(c_.ComboBox7, PaintMaterials);
  c_.ComboBox6.setText("");
  c_.ComboBox7.setText("");
  c_.ComboBox8.setText("");
  MethodIndex = -1;
  MaterialIndex = -1;
  BrandIndex = -1;
  // A mark that no mass has been read yet; Compute replaces it from Edit5 before calculating.
  Amount = -1;
  if (!keepAdded) entries.reset();
}

// Also puts the mass back to "0". Whatever the value of on, the kind, brand and mass fields end up
// closed, because each waits for the choice before it.
void TKraska::EnableInputs(bool on) {
  c_.Edit5.setText("0");
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &c_.ComboBox6, &c_.Label13, &c_.Label10, &c_.Label11, &c_.Label12, &c_.Label14}) {
    control->setEnabled(on);
  }
  c_.ComboBox7.setEnabled(false);
  c_.ComboBox8.setEnabled(false);
  c_.Edit5.setEnabled(false);
}

// The method only opens the choice of kind: a kind, brand and amount already chosen stay,
// and the next Compute takes the new method.
void TKraska::ComboBox6Change() {
  const int m = c_.ComboBox6.itemIndex();
  if (!core::picks(m, PaintMethods.size())) return;
  c_.ComboBox7.setEnabled(true);
  MethodIndex = m;
}

void TKraska::ComboBox7Change() {
  const int k = c_.ComboBox7.itemIndex();
  if (!core::picks(k, PaintMaterials.size())) return;
  // Switching off and on brings the inputs to their opening state, with the mass at "0" and the
  // later fields closed. ComboBox7 is then opened again by hand, as a method has already been
  // chosen.
  EnableInputs(false);
  EnableInputs(true);
  c_.ComboBox7.setEnabled(true);
  // Brand numbers count within one kind, so an index kept from the former kind would pick an
  // unrelated brand or run past the new list.
  BrandIndex = -1;
  c_.ComboBox8.setEnabled(true);
  core::fillNames(c_.ComboBox8, core::selectedRow(PaintMaterials, k).brands);
  c_.ComboBox8.setText("");
  MaterialIndex = k;
}

void TKraska::ComboBox8Change() {
  const int b = c_.ComboBox8.itemIndex();
  const kraska::PaintMaterial* material = core::rowAt(PaintMaterials, MaterialIndex);
  // A brand has meaning only within its kind, so the change is ignored unless both rows exist.
  if (material == nullptr || core::rowAt(material->brands, b) == nullptr) return;
  c_.Edit5.setEnabled(true);
  BrandIndex = b;
}

void TKraska::ReadAmount() {
  Amount = core::readAmount(c_.Edit5);
}

// Testing the sign is enough, because the handlers store an index only after checking it against
// its table.
bool TKraska::Chosen() const {
  return MethodIndex >= 0 && MaterialIndex >= 0 && BrandIndex >= 0;
}

// Needs all three indexes to be valid. The shares are percentages and the result is in tonnes.
// With illustrative values of 1000 kg, a volatile share of 45 and an aerosol share of 30, the
// aerosol comes from the solid part only: 1000 * 30 * 0.01 * 0.001 * 55 / 100 = 0.165 t.
core::SubstanceVector TKraska::amountsOf(double amount) const {
  const auto& method = core::selectedRow(PaintMethods, MethodIndex);
  const auto& brand =
      core::selectedRow(core::selectedRow(PaintMaterials, MaterialIndex).brands, BrandIndex);
  const Ext m = amount;  // kg per year
  const Ext fp = brand.volatileShare;
  core::SubstanceVector amounts{};
  core::cell(amounts, kraska::kAerosol) =
      (m * method.aerosol * 0.01L * 0.001L * (100 - fp) / 100).toDouble();
  // The factor 10^-9 joins three percentages (10^-6) and kilograms to tonnes (10^-3). In the same
  // example, a solvent share of 50 with painting and drying shares of 25 and 75 gives 1000 * 45 *
  // 50 * 10^-9 * 100 = 0.225 t.
  for (std::size_t i = 0; i < kraska::kSolventCount; ++i) {
    core::cell(amounts, kraska::kVolatileSubstances[i]) =
        (m * fp * brand.solvents[i] * 0.000000001L * (Ext(method.painting) + method.drying))
            .toDouble();
  }
  return amounts;
}

std::vector<std::string> TKraska::Lines() const {
  const auto& material = core::selectedRow(PaintMaterials, MaterialIndex);
  return {"Тип нанесения: " + std::string(core::selectedRow(PaintMethods, MethodIndex).name),
          "Вид материала: " + std::string(material.name),
          "Марка: " + std::string(core::selectedRow(material.brands, BrandIndex).name),
          "Количество: " + c_.Edit5.text() + " кг"};
}

void TKraska::Compute() {
  core::zero(Current);
  if (!Chosen()) return;
  ReadAmount();
  // Computed aside, so that a floating-point error leaves Current at zero.
  Current = amountsOf(Amount);
}

std::optional<core::EntryPreview> TKraska::Preview() const {
  if (!Chosen()) return std::nullopt;
  // Takes the mass straight from the field, leaving Amount and Current as they were.
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit5)), .lines = Lines()};
}

void TKraska::AddEntry() {
  if (!Chosen()) return;
  Compute();
  // Must come before nextEntry, as Lines still reads the mass text and the chosen rows of this
  // entry.
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TKraska::OnEnableToggled() {
  switch_.toggled(*this);
}

void TKraska::describe(core::FieldSink& out) const {
  out.integer("MethodIndex", MethodIndex);
  out.integer("MaterialIndex", MaterialIndex);
  out.integer("BrandIndex", BrandIndex);
  out.number("Amount", Amount);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
