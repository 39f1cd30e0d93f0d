#include "sources/mobile_water/UnitAvto.h"

#include "core/Number.h"
#include "sources/mobile_water/UnitAvtoTables.h"

namespace sources {

using avto::MobileFuels;
static_assert(MobileFuels.size() == TAvto::kFuelCount);

namespace {

// The amount added to the part of its state, in the checked extended type as the sums of
// the entries are; a zero leaves the part as it is.
void addTo(ControlSplit& split, bool controlled, double amount) {
  if (amount == 0) return;
  double& part = controlled ? split.withControl : split.withoutControl;
  part = (core::Ext(part) + amount).toDouble();
}

}  // namespace

TAvto::TAvto(AvtoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo15, controls.CheckBox22, *this),
      c_(controls),
      switch_(controls.CheckBox22, main) {}

void TAvto::Setup() {
  switch_.install(*this);
  c_.ComboBox23.OnChange = [this] { ComboBox23Change(); };
  // Nothing else resets these: they outlive entries and the switching of the group.
  FuelAmounts.fill(0.0);
  ControlFlags.fill(false);
}

void TAvto::ResetEntry(bool keepAdded) {
  FuelIndex = -1;
  c_.Edit31.setText("0");
  c_.ComboBox23.setText("");
  core::fillNames(c_.ComboBox23, MobileFuels);
  if (!keepAdded) entries.reset();
}

void TAvto::EnableInputs(bool on) {
  c_.ComboBox23.setEnabled(on);
  c_.CheckBox26.setEnabled(false);
  c_.CheckBox26.setChecked(false);
  c_.Label71.setEnabled(on);
  c_.Label76.setEnabled(on);
  c_.Edit31.setEnabled(false);
}

void TAvto::ComboBox23Change() {
  const int k = c_.ComboBox23.itemIndex();
  // The quantity typed and the state of the check box stay as they were.
  c_.Edit31.setEnabled(true);
  c_.CheckBox26.setEnabled(true);
  FuelIndex = core::picks(k, MobileFuels.size()) ? k : -1;
}

void TAvto::ReadAmount() {
  if (!core::picks(FuelIndex, MobileFuels.size())) return;
  const auto row = static_cast<std::size_t>(FuelIndex);
  // The flag is read after the amount: a bad number leaves both as they were.
  const double amount = core::readAmount(c_.Edit31);
  FuelAmounts[row] = amount;
  ControlFlags[row] = c_.CheckBox26.checked();
}

core::SubstanceVector TAvto::amountsOf(double amount) const {
  core::SubstanceVector amounts{};
  core::cell(amounts, core::selectedRow(MobileFuels, FuelIndex).substance) = amount;
  return amounts;
}

std::vector<std::string> TAvto::Lines(bool control) const {
  return {"Вид топлива: " + std::string(core::selectedRow(MobileFuels, FuelIndex).name),
          control ? "Наличие контроля: ЕСТЬ" : "Наличие контроля: НЕТ",
          "Количество: " + c_.Edit31.text() + " т (куб.м)"};
}

void TAvto::Compute() {
  core::zero(Current);
  if (!core::picks(FuelIndex, MobileFuels.size())) {
    // The entries alone are counted; the published flags stay.
    fuelByControl_ = entriesByControl();
    return;
  }
  ReadAmount();
  const auto row = static_cast<std::size_t>(FuelIndex);
  Current = amountsOf(FuelAmounts[row]);
  fuelControlFlags_ = ControlFlags;
  // The inputs not added are one more entry, with the state of their own check box.
  std::array<ControlSplit, kFuelCount> split = entriesByControl();
  addTo(split[row], ControlFlags[row], FuelAmounts[row]);
  fuelByControl_ = split;
}

std::array<ControlSplit, TAvto::kFuelCount> TAvto::entriesByControl() const {
  std::array<ControlSplit, kFuelCount> split{};
  entries.forEachCounted(
      [this, &split](const core::SparseAmounts& amounts, const ui::Snapshot& controls) {
        const bool controlled = controls.checked(c_.CheckBox26);
        for (std::size_t r = 0; r < kFuelCount; ++r) {
          addTo(split[r], controlled, core::cell(amounts, MobileFuels[r].substance));
        }
      });
  return split;
}

std::optional<core::EntryPreview> TAvto::Preview() const {
  if (!core::picks(FuelIndex, MobileFuels.size())) return std::nullopt;
  return core::EntryPreview{.amounts = amountsOf(core::readAmount(c_.Edit31)),
                            .lines = Lines(c_.CheckBox26.checked())};
}

void TAvto::AddEntry() {
  if (FuelIndex < 0) return;
  Compute();
  entries.add(Current, Lines(ControlFlags[static_cast<std::size_t>(FuelIndex)]));
  core::nextEntry(*this);
}

void TAvto::rebuildKept() {
  FuelAmounts.fill(0.0);
  ControlFlags.fill(false);
  entries.forEachCounted([this](const core::SparseAmounts& amounts, const ui::Snapshot& controls) {
    const int k = controls.itemIndex(c_.ComboBox23);
    if (!core::picks(k, MobileFuels.size())) return;
    const auto row = static_cast<std::size_t>(k);
    // Current held the fuel's amount itself, so the amount comes back bit for bit.
    FuelAmounts[row] = core::cell(amounts, MobileFuels[row].substance);
    ControlFlags[row] = controls.checked(c_.CheckBox26);
  });
  // The last of those runs' Compute published the module's flags and the split.
  fuelControlFlags_ = ControlFlags;
  fuelByControl_ = entriesByControl();
}

void TAvto::OnEnableToggled() {
  switch_.toggled(*this);
}

void TAvto::describe(core::FieldSink& out) const {
  out.integer("FuelIndex", FuelIndex);
  for (std::size_t k = 0; k < kFuelCount; ++k) {
    out.number("FuelAmounts[" + std::to_string(k) + "]", FuelAmounts[k]);
  }
  out.vector("Current", Current);
  entries.describe(out);
  for (std::size_t k = 0; k < kFuelCount; ++k) {
    out.integer("ControlFlags[" + std::to_string(k) + "]", ControlFlags[k] ? 1 : 0);
  }
  for (std::size_t k = 0; k < kFuelCount; ++k) {
    out.number("WithControl[" + std::to_string(k) + "]", fuelByControl_[k].withControl);
    out.number("WithoutControl[" + std::to_string(k) + "]", fuelByControl_[k].withoutControl);
  }
}

}  // namespace sources
