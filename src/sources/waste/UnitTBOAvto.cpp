#include "sources/waste/UnitTBOAvto.h"

namespace sources {

TTBOAvto::TTBOAvto(TBOAvtoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo14), c_(controls), main_(main) {}

void TTBOAvto::Setup() {
  c_.CheckBox20.OnClick = [this] { OnEnableToggled(); };
}

void TTBOAvto::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TTBOAvto::EnableInputs(bool on) {
  (void)on;
}

void TTBOAvto::Compute() {
  core::zero(Current);
}

void TTBOAvto::AddEntry() {}

void TTBOAvto::OnEnableToggled() {
  const bool on = c_.CheckBox20.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TTBOAvto::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
