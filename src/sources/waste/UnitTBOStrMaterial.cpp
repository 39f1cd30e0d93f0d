#include "sources/waste/UnitTBOStrMaterial.h"

namespace sources {

TTBOStrMaterial::TTBOStrMaterial(TBOStrMaterialControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOStrMaterial::Setup() {
  c_.CheckBox31.OnClick = [this] { OnEnableToggled(); };
}

void TTBOStrMaterial::EnableInputs(bool on) {
  (void)on;
}

void TTBOStrMaterial::Compute() {
  core::zero(Current);
}

void TTBOStrMaterial::OnEnableToggled() {
  const bool on = c_.CheckBox31.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TTBOStrMaterial::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
}

}  // namespace sources
