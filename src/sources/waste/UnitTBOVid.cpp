#include "sources/waste/UnitTBOVid.h"

namespace sources {

TTBOVid::TTBOVid(TBOVidControls& controls, core::SwitchListener& main)
    : entries(controls.Memo16), c_(controls), main_(main) {}

void TTBOVid::Setup() {
  c_.CheckBox15.OnClick = [this] { OnEnableToggled(); };
}

void TTBOVid::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TTBOVid::EnableInputs(bool on) {
  (void)on;
}

void TTBOVid::Compute() {
  core::zero(Current);
  core::zero(CurrentHalf1);
  core::zero(CurrentHalf2);
}

void TTBOVid::AddEntry() {}

void TTBOVid::OnEnableToggled() {
  const bool on = c_.CheckBox15.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TTBOVid::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  out.vector("CurrentHalf1", CurrentHalf1);
  out.vector("CurrentHalf2", CurrentHalf2);
  entries.describe(out);
}

}  // namespace sources
