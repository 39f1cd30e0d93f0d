#include "sources/air/UnitHleb.h"

namespace sources {

THleb::THleb(HlebControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void THleb::Setup() {
  c_.CheckBox1.OnClick = [this] { OnEnableToggled(); };
}

void THleb::EnableInputs(bool on) {
  (void)on;
}

void THleb::Compute() {
  core::zero(Current);
}

void THleb::OnEnableToggled() {
  const bool on = c_.CheckBox1.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void THleb::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
