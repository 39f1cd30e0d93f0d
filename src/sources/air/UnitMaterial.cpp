/*
 * Turns a bulk material, the tonnes handled per hour and a dusting surface into tonnes of dust per
 * year. The list handler stores the chosen row, Compute parses the two edits and fills Current,
 * and AddEntry passes that result with its text lines to the log. Preview takes the same formula
 * but keeps its readings in locals. A MaterialIndex of -1 means that nothing is chosen and stops
 * all three.
 */
#include "sources/air/UnitMaterial.h"

#include "core/Number.h"
#include "sources/air/UnitMaterialTables.h"

namespace sources {

using material::BulkMaterials;

TMaterial::TMaterial(MaterialControls& controls, core::SwitchListener& main)
    : entries(controls.Memo9, controls.CheckBox13, *this),
      c_(controls),
      switch_(controls.CheckBox13, main) {}

// The handler captures this, so the module must stay at its address for as long as the combo box
// can raise OnChange.
void TMaterial::Setup() {
  switch_.install(*this);
  c_.ComboBox16.OnChange = [this] { ComboBox16Change(); };
}

// MaterialIndex is cleared directly, not through the list handler. Current keeps its last value,
// which Compute zeroes before the next calculation.
void TMaterial::ResetEntry(bool keepAdded) {
  core::fillNames(c_.ComboBox16, BulkMaterials);
  c_.ComboBox16.setText("");
  MaterialIndex = -1;
  c_.Edit16.setText("0");
  c_.Edit17.setText("0");
  MaterialFlow = 0;
  DustingArea = 0;
  if (!keepAdded) entries.reset();
}

void TMaterial::EnableInputs(bool on) {
  c_.ComboBox16.setEnabled(on);
  c_.Label44.setEnabled(on);
  c_.Label45.setEnabled(on);
  c_.Label48.setEnabled(on);
  c_.Label46.setEnabled(on);
  // The numbers stay as typed: only a reset puts them back to "0".
  c_.Edit16.setEnabled(false);
  // Both edits are switched off even when on is true; ComboBox16Change enables them.
  c_.Edit17.setEnabled(false);
}

void TMaterial::ComboBox16Change() {
  const int k = c_.ComboBox16.itemIndex();
  c_.Label44.setEnabled(true);
  c_.Label45.setEnabled(true);
  c_.Label48.setEnabled(true);
  c_.Label46.setEnabled(true);
  c_.Edit16.setEnabled(true);
  c_.Edit17.setEnabled(true);
  // An index outside the table is stored as -1, the one value the later checks need to know.
  MaterialIndex = core::picks(k, BulkMaterials.size()) ? k : -1;
}

void TMaterial::ReadAmount() {
  MaterialFlow = core::readAmount(c_.Edit16);
  DustingArea = core::readAmount(c_.Edit17);
}

// Needs a valid MaterialIndex, which Compute and Preview check before they call.
core::SubstanceVector TMaterial::amountsOf(double flow, double area) const {
  const material::BulkMaterial& m = core::selectedRow(BulkMaterials, MaterialIndex);
  const core::Ext G = flow;
  const core::Ext F = area;
  // Grams per second from handling (ten thousand, not a million) and from the surface.
  const core::Ext H =
      core::Ext(10000.0L) * m.K1 * m.K2 * m.K3 * m.K4 * m.K5 * m.K7 * G * m.B / 3600.0L;
  // Storage has its own factors K6 and q in place of K1, K2 and B. Cement over 100 m² gives 1.4 ×
  // 1 × 0.7 × 1.3 × 0.8 × 0.002 × 100 = 0.20384 g/s, which the conversion below turns into about
  // 4.5 tonnes a year.
  const core::Ext S = core::Ext(m.K3) * m.K4 * m.K5 * m.K6 * m.K7 * m.q * F;
  core::SubstanceVector amounts{};
  // Seconds of a year of 365 days of 24 hours, then grams to tonnes.
  core::cell(amounts, material::kDust) =
      ((H + S) * 365.0L * 24.0L * 3600.0L * 0.000001L * 0.7L).toDouble();
  return amounts;
}

std::vector<std::string> TMaterial::Lines() const {
  return {"Тип материала: " + std::string(core::selectedRow(BulkMaterials, MaterialIndex).name),
          "Количество материала: " + c_.Edit16.text() + " тонн/час",
          "Площадь (поверхность пыления): " + c_.Edit17.text() + " метров квадратных"};
}

void TMaterial::Compute() {
  // Cleared before the check, so that a call without a material leaves zeros and not the amounts
  // of the previous entry.
  core::zero(Current);
  if (!core::picks(MaterialIndex, BulkMaterials.size())) return;
  ReadAmount();
  Current = amountsOf(MaterialFlow, DustingArea);
}

std::optional<core::EntryPreview> TMaterial::Preview() const {
  if (!core::picks(MaterialIndex, BulkMaterials.size())) return std::nullopt;
  const double flow = core::readAmount(c_.Edit16);
  const double area = core::readAmount(c_.Edit17);
  return core::EntryPreview{.amounts = amountsOf(flow, area), .lines = Lines()};
}

void TMaterial::AddEntry() {
  // Testing the sign is enough for an index set by ComboBox16Change or ResetEntry, which store a
  // table row or -1.
  if (MaterialIndex < 0) return;
  Compute();
  // Lines copies the edits as typed, so it has to run before nextEntry moves the module on.
  entries.add(Current, Lines());
  core::nextEntry(*this);
}

void TMaterial::OnEnableToggled() {
  switch_.toggled(*this);
}

void TMaterial::describe(core::FieldSink& out) const {
  out.integer("MaterialIndex", MaterialIndex);
  out.number("MaterialFlow", MaterialFlow);
  out.number("DustingArea", DustingArea);
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
