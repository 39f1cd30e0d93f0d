#include "sources/air/UnitZerno.h"

namespace sources {

TZerno::TZerno(ZernoControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void TZerno::Setup() {
  c_.CheckBox3.OnClick = [this] { OnEnableToggled(); };
}

void TZerno::EnableInputs(bool on) {
  (void)on;
}

void TZerno::Compute() {
  core::zero(Current);
}

void TZerno::OnEnableToggled() {
  const bool on = c_.CheckBox3.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TZerno::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
