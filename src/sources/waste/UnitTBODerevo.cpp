#include "sources/waste/UnitTBODerevo.h"

namespace sources {

TTBODerevo::TTBODerevo(TBODerevoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo11), c_(controls), main_(main) {}

void TTBODerevo::Setup() {
  c_.CheckBox16.OnClick = [this] { OnEnableToggled(); };
}

void TTBODerevo::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TTBODerevo::EnableInputs(bool on) {
  (void)on;
}

void TTBODerevo::Compute() {
  core::zero(Current);
  core::zero(CurrentHalf1);
  core::zero(CurrentHalf2);
}

void TTBODerevo::AddEntry() {}

void TTBODerevo::OnEnableToggled() {
  const bool on = c_.CheckBox16.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TTBODerevo::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  out.vector("CurrentHalf1", CurrentHalf1);
  out.vector("CurrentHalf2", CurrentHalf2);
  entries.describe(out);
}

}  // namespace sources
