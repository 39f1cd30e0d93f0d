#include "sources/air/UnitMaterial.h"

namespace sources {

TMaterial::TMaterial(MaterialControls& controls, core::SwitchListener& main)
    : entries(controls.Memo9), c_(controls), main_(main) {}

void TMaterial::Setup() {
  c_.CheckBox13.OnClick = [this] { OnEnableToggled(); };
}

void TMaterial::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TMaterial::EnableInputs(bool on) {
  (void)on;
}

void TMaterial::Compute() {
  core::zero(Current);
}

void TMaterial::AddEntry() {}

void TMaterial::OnEnableToggled() {
  const bool on = c_.CheckBox13.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TMaterial::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
