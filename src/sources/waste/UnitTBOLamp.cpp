#include "sources/waste/UnitTBOLamp.h"

namespace sources {

TTBOLamp::TTBOLamp(TBOLampControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOLamp::Setup() {
  c_.CheckBox30.OnClick = [this] { OnEnableToggled(); };
}

void TTBOLamp::EnableInputs(bool on) {
  (void)on;
}

void TTBOLamp::Compute() {
  core::zero(Current);
}

void TTBOLamp::OnEnableToggled() {
  const bool on = c_.CheckBox30.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TTBOLamp::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
