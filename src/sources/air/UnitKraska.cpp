#include "sources/air/UnitKraska.h"

namespace sources {

TKraska::TKraska(KraskaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo4), c_(controls), main_(main) {}

void TKraska::Setup() {
  c_.CheckBox8.OnClick = [this] { OnEnableToggled(); };
}

void TKraska::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TKraska::EnableInputs(bool on) {
  (void)on;
}

void TKraska::Compute() {
  core::zero(Current);
}

void TKraska::AddEntry() {}

void TKraska::OnEnableToggled() {
  const bool on = c_.CheckBox8.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TKraska::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
