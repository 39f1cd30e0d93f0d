#include "sources/air/UnitDizel.h"

namespace sources {

TDizel::TDizel(DizelControls& controls, core::SwitchListener& main)
    : entries(controls.Memo6), c_(controls), main_(main) {}

void TDizel::Setup() {
  c_.CheckBox9.OnClick = [this] { OnEnableToggled(); };
}

void TDizel::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TDizel::EnableInputs(bool on) {
  (void)on;
}

void TDizel::Compute() {
  core::zero(Current);
}

void TDizel::AddEntry() {}

void TDizel::OnEnableToggled() {
  const bool on = c_.CheckBox9.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TDizel::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
