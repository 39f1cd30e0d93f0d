#pragma once
// Source module TAvto: the fuel that the enterprise's vehicles burned in the year. The
// fee for mobile sources is charged by the quantity of fuel, so the quantity itself is
// the amount, at the catalogue index of the fuel; whether control is in place for a fuel
// raises its fee in the mobile-sources report, each vehicle's fuel as it was entered: a
// fuel burned partly under control is charged in two parts.

#include <array>
#include <cstdint>

#include "core/Lifecycle.h"
#include "core/ModuleKit.h"
#include "ui/Form.h"

namespace sources {

// A fuel's quantity by whether control of the vehicles on it was in place: tonnes (cubic
// metres for the gases).
struct ControlSplit {
  double withControl = 0;
  double withoutControl = 0;
  bool operator==(const ControlSplit&) const = default;
};

// The controls of GroupBox22, declared like a form file.
struct AvtoControls {
  AvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup);
  ui::GroupBox& GroupBox22;
  ui::CheckBox& CheckBox22;
  ui::Label& Label76;
  ui::ComboBox& ComboBox23;
  ui::Label& Label71;
  ui::Edit& Edit31;
  ui::CheckBox& CheckBox26;
  ui::Memo& Memo15;
};

class TAvto {
 public:
  static constexpr std::size_t kFuelCount = 6;

  TAvto(AvtoControls& controls, core::SwitchListener& main);

  void Setup();
  void ResetEntry(bool keepAdded);
  void EnableInputs(bool on);
  void ReadAmount();
  void Compute();
  void AddEntry();
  // The entry that AddEntry would add now, computed without changing anything.
  std::optional<core::EntryPreview> Preview() const;
  void OnEnableToggled();
  // OnChange of ComboBox23: the fuel completes the entry.
  void ComboBox23Change();
  void describe(core::FieldSink& out) const;
  // The fields of the entry being edited, which an added entry keeps.
  auto entryFields() { return std::tie(FuelIndex, Current); }
  // More than the sums: the last amount and control of each fuel, its flags and the split
  // by control that the mobile-sources report reads; rebuilt as a run that added the
  // counted entries alone.
  auto keptFields() {
    return std::tie(FuelAmounts, ControlFlags, fuelControlFlags_, fuelByControl_);
  }
  void rebuildKept();

  // By fuel row: whether control was in place at the latest Compute that had a fuel
  // chosen.
  const std::array<bool, kFuelCount>& FuelControlFlags() const { return fuelControlFlags_; }
  // By fuel row: the quantity with control and without, over the counted entries and the
  // inputs not added, as of the latest Compute. The mobile-sources report reads it.
  const std::array<ControlSplit, kFuelCount>& FuelByControl() const { return fuelByControl_; }

  std::int32_t FuelIndex = -1;  // row of MobileFuels, -1 when none
  // By fuel row: the quantity last read (tonnes, cubic metres for the gases). Kept
  // across entries and across switching the group off and on.
  std::array<double, kFuelCount> FuelAmounts{};
  core::SubstanceVector Current{};
  core::EntryLog entries;
  // By fuel row: CheckBox26 at that fuel's latest computed entry; kept like FuelAmounts.
  std::array<bool, kFuelCount> ControlFlags{};

 private:
  // The split of the counted entries, each by the state of CheckBox26 when it was added.
  std::array<ControlSplit, kFuelCount> entriesByControl() const;

  // The chosen fuel's amount; AddEntry and Preview share it.
  core::SubstanceVector amountsOf(double amount) const;
  std::vector<std::string> Lines(bool control) const;  // what the entry logs

  AvtoControls& c_;
  core::GroupSwitch switch_;
  std::array<bool, kFuelCount> fuelControlFlags_{};
  std::array<ControlSplit, kFuelCount> fuelByControl_{};
};

}  // namespace sources
