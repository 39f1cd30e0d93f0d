/*
 * Estimates boiler slag as 0.385 of the coal typed in, so 200 t of coal give 77 t of slag. Compute
 * reads the edit anew each time it runs and then writes the one waste cell.
 */
#include "sources/waste/UnitTBOToplivo.h"

#include "core/Number.h"

namespace sources {

namespace {

constexpr core::Substance kCoalSlag = core::Substance::CoalSlag;
static_assert(core::kindOf(kCoalSlag) == core::SubstanceKind::Waste);

}  // namespace

TTBOToplivo::TTBOToplivo(TBOToplivoControls& controls, core::SwitchListener& main)
    : switch_(controls.CheckBox19, main), amount_(controls.Edit24, {&controls.Label63}) {}

void TTBOToplivo::Setup() {
  switch_.install(*this);
}

void TTBOToplivo::ResetEntry() {
  amount_.clear();
}

// Does not clear the amount; that is left to ResetEntry.
void TTBOToplivo::EnableInputs(bool on) {
  amount_.enable(on);
}

void TTBOToplivo::ReadAmount() {
  Amount = amount_.read();
}

void TTBOToplivo::Compute() {
  core::zero(Current);
  ReadAmount();
  // 385 kg of slag per tonne of coal.
  core::cell(Current, kCoalSlag) = (core::Ext(Amount) * 385.0L / 1000.0L).toDouble();
}

void TTBOToplivo::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOToplivo::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
