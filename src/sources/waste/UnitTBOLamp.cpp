#include "sources/waste/UnitTBOLamp.h"

namespace sources {

namespace {

constexpr core::Substance kWaste = core::Substance::SpentFluorescentLamps;
static_assert(core::kindOf(kWaste) == core::SubstanceKind::Waste);

}  // namespace

TTBOLamp::TTBOLamp(TBOLampControls& controls, core::SwitchListener& main)
    : switch_(controls.CheckBox30, main), amount_(controls.Edit27, {&controls.Label53}) {}

void TTBOLamp::Setup() {
  switch_.install(*this);
}

// Also the reset of the entry: the mass goes back to "0" whenever the group is switched.
void TTBOLamp::EnableInputs(bool on) {
  amount_.enable(on);
  amount_.clear();
}

void TTBOLamp::ReadAmount() {
  Amount = amount_.read();
}

void TTBOLamp::Compute() {
  core::zero(Current);
  ReadAmount();
  core::cell(Current, kWaste) = Amount;
}

void TTBOLamp::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOLamp::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
