#include "sources/air/UnitZerno.h"

#include "core/Number.h"

namespace sources {

TZerno::TZerno(ZernoControls& controls, core::SwitchListener& main)
    : switch_(controls.CheckBox3, main),
      amount_(controls.Edit4, {&controls.Label1, &controls.Label18}) {}

void TZerno::Setup() {
  switch_.install(*this);
}

// Switched off, the edit goes back to "0", so the calculation run counts nothing here.
void TZerno::EnableInputs(bool on) {
  amount_.enable(on);
  amount_.clear();
}

void TZerno::ReadAmount() {
  Amount = amount_.read();
}

void TZerno::Compute() {
  core::zero(Current);
  ReadAmount();
  const core::Ext G = Amount;  // tonnes of grain per year
  core::cell(Current, core::Substance::GrainDust) =
      (G * 11 * 1.4L * 0.1L * 1.3L * 1 * 0.000001L).toDouble();
}

void TZerno::OnEnableToggled() {
  switch_.toggled(*this);
}

void TZerno::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
