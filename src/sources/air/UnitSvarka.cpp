#include "sources/air/UnitSvarka.h"

namespace sources {

TSvarka::TSvarka(SvarkaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo8), c_(controls), main_(main) {}

void TSvarka::Setup() {
  c_.CheckBox12.OnClick = [this] { OnEnableToggled(); };
}

void TSvarka::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TSvarka::EnableInputs(bool on) {
  (void)on;
}

void TSvarka::Compute() {
  core::zero(Current);
}

void TSvarka::AddEntry() {}

void TSvarka::OnEnableToggled() {
  const bool on = c_.CheckBox12.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TSvarka::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
