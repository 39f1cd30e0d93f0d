#include "sources/mobile_water/UnitSbros.h"

namespace sources {

TSbros::TSbros(SbrosControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void TSbros::Setup() {
  c_.CheckBox23.OnClick = [this] { OnEnableToggled(); };
}

void TSbros::ResetEntry() {}

void TSbros::EnableInputs(bool on) {
  (void)on;
}

void TSbros::Compute() {
  core::zero(Current);
}

void TSbros::OnEnableToggled() {
  const bool on = c_.CheckBox23.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry();
}

void TSbros::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
