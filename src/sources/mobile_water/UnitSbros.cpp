/*
 * Turns days and workers into yearly tonnes: Compute reads the days through ReadAmount, then for
 * each row of WorkerLoads reads Edit30 and fills one cell of Current.
 */
#include "sources/mobile_water/UnitSbros.h"

#include "core/Number.h"
#include "sources/mobile_water/UnitSbrosTables.h"

namespace sources {

using sbros::WorkerLoads;

TSbros::TSbros(SbrosControls& controls, core::SwitchListener& main)
    : c_(controls), switch_(controls.CheckBox23, main) {}

void TSbros::Setup() {
  switch_.install(*this);
}

void TSbros::ResetEntry() {
  c_.Edit29.setText("250");
  c_.Edit30.setText("0");
}

void TSbros::EnableInputs(bool on) {
  // The labels stay enabled.
  c_.Edit29.setEnabled(on);
  c_.Edit30.setEnabled(on);
}

void TSbros::ReadAmount() {
  Amount = core::readAmount(c_.Edit29);
}

// With 250 days and 10 workers, suspended matter gives 10 * (21.45 * 250) = 53625 g, stored as
// 0.053625 t.
void TSbros::Compute() {
  // Cleared before the reads, so a bad number leaves zeros, not the previous result.
  core::zero(Current);
  ReadAmount();
  const core::Ext D = Amount;
  for (const sbros::WorkerLoad& l : WorkerLoads) {
    // The number of workers is read again for every substance.
    const core::Ext W = core::readAmount(c_.Edit30);
    core::cell(Current, l.substance) =
        (W * (core::Ext(l.grams) * D) * 0.000001L).toDouble();  // g to t
  }
}

void TSbros::OnEnableToggled() {
  switch_.toggled(*this);
}

// The count in Edit30 has no field, so it is not reported.
void TSbros::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
