#include "sources/waste/UnitTBOToplivo.h"

namespace sources {

TTBOToplivo::TTBOToplivo(TBOToplivoControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOToplivo::Setup() {
  c_.CheckBox19.OnClick = [this] { OnEnableToggled(); };
}

void TTBOToplivo::ResetEntry() {}

void TTBOToplivo::EnableInputs(bool on) {
  (void)on;
}

void TTBOToplivo::Compute() {
  core::zero(Current);
}

void TTBOToplivo::OnEnableToggled() {
  const bool on = c_.CheckBox19.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry();
}

void TTBOToplivo::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
