#include "sources/waste/UnitTBOSvarka.h"

namespace sources {

TTBOSvarka::TTBOSvarka(TBOSvarkaControls& controls, core::SwitchListener& main)
    : entries(controls.Memo13), c_(controls), main_(main) {}

void TTBOSvarka::Setup() {
  c_.CheckBox18.OnClick = [this] { OnEnableToggled(); };
}

void TTBOSvarka::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TTBOSvarka::EnableInputs(bool on) {
  (void)on;
}

void TTBOSvarka::Compute() {
  core::zero(Current);
}

void TTBOSvarka::AddEntry() {}

void TTBOSvarka::OnEnableToggled() {
  const bool on = c_.CheckBox18.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TTBOSvarka::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
