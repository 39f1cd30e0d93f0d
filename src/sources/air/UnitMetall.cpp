#include "sources/air/UnitMetall.h"

namespace sources {

TMetall::TMetall(MetallControls& controls, core::SwitchListener& main)
    : entries(controls.Memo7), c_(controls), main_(main) {}

void TMetall::Setup() {
  c_.CheckBox10.OnClick = [this] { OnEnableToggled(); };
}

void TMetall::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TMetall::EnableInputs(bool on) {
  (void)on;
}

void TMetall::Compute() {
  core::zero(Current);
}

void TMetall::AddEntry() {}

void TMetall::OnEnableToggled() {
  const bool on = c_.CheckBox10.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TMetall::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
