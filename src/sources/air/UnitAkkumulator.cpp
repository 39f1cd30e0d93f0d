#include "sources/air/UnitAkkumulator.h"

namespace sources {

TAkkumulator::TAkkumulator(AkkumulatorControls& controls, core::SwitchListener& main)
    : entries(controls.Memo10), c_(controls), main_(main) {}

void TAkkumulator::Setup() {
  c_.CheckBox14.OnClick = [this] { OnEnableToggled(); };
}

void TAkkumulator::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TAkkumulator::EnableInputs(bool on) {
  (void)on;
}

void TAkkumulator::Compute() {
  core::zero(Current);
}

void TAkkumulator::AddEntry() {}

void TAkkumulator::OnEnableToggled() {
  const bool on = c_.CheckBox14.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TAkkumulator::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
