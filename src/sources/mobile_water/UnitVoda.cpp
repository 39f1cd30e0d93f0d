#include "sources/mobile_water/UnitVoda.h"

namespace sources {

TVoda::TVoda(VodaControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void TVoda::Setup() {
  c_.CheckBox24.OnClick = [this] { OnEnableToggled(); };
}

void TVoda::ResetEntry() {}

void TVoda::EnableInputs(bool on) {
  (void)on;
}

void TVoda::Compute() {
  core::zero(Current);
}

void TVoda::OnEnableToggled() {
  const bool on = c_.CheckBox24.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry();
}

void TVoda::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
