#include "sources/air/UnitToplivo.h"

namespace sources {

TToplivo::TToplivo(ToplivoControls& controls, core::SwitchListener& main)
    : entries(controls.Memo5), c_(controls), main_(main) {}

void TToplivo::Setup() {
  c_.CheckBox6.OnClick = [this] { OnEnableToggled(); };
}

void TToplivo::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TToplivo::EnableInputs(bool on) {
  (void)on;
}

void TToplivo::Compute() {
  core::zero(Current);
}

void TToplivo::AddEntry() {}

void TToplivo::OnEnableToggled() {
  const bool on = c_.CheckBox6.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TToplivo::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
