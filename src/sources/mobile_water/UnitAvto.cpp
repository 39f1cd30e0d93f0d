#include "sources/mobile_water/UnitAvto.h"

namespace sources {

TAvto::TAvto(AvtoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo15), c_(controls), main_(main) {}

void TAvto::Setup() {
  c_.CheckBox22.OnClick = [this] { OnEnableToggled(); };
}

void TAvto::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TAvto::EnableInputs(bool on) {
  (void)on;
}

void TAvto::Compute() {
  core::zero(Current);
}

void TAvto::AddEntry() {}

void TAvto::OnEnableToggled() {
  const bool on = c_.CheckBox22.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TAvto::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
