#include "sources/air/UnitAZS.h"

namespace sources {

TAZS::TAZS(AZSControls& controls, core::SwitchListener& main)
    : entries(controls.Memo1), c_(controls), main_(main) {}

void TAZS::Setup() {
  c_.CheckBox7.OnClick = [this] { OnEnableToggled(); };
}

void TAZS::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TAZS::EnableInputs(bool on) {
  (void)on;
}

void TAZS::Compute() {
  core::zero(Current);
}

void TAZS::AddEntry() {}

void TAZS::OnEnableToggled() {
  const bool on = c_.CheckBox7.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TAZS::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
