#include "sources/air/UnitDerevo.h"

namespace sources {

TDerevo::TDerevo(DerevoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo2), c_(controls), main_(main) {}

void TDerevo::Setup() {
  c_.CheckBox4.OnClick = [this] { OnEnableToggled(); };
}

void TDerevo::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TDerevo::EnableInputs(bool on) {
  (void)on;
}

void TDerevo::Compute() {
  core::zero(Current);
}

void TDerevo::AddEntry() {}

void TDerevo::OnEnableToggled() {
  const bool on = c_.CheckBox4.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TDerevo::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
