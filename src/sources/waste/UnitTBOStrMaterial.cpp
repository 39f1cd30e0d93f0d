#include "sources/waste/UnitTBOStrMaterial.h"

namespace sources {

namespace {

constexpr std::size_t kWaste = core::indexOf(core::Substance::ConstructionWaste);
static_assert(core::SubstanceCatalogue[kWaste] == "Строительные отходы");

}  // namespace

TTBOStrMaterial::TTBOStrMaterial(TBOStrMaterialControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOStrMaterial::Setup() {
  c_.CheckBox31.OnClick = [this] { OnEnableToggled(); };
}

// Also the reset of the entry: the mass goes back to "0" whenever the group is switched.
void TTBOStrMaterial::EnableInputs(bool on) {
  c_.Label65.setEnabled(on);
  c_.Edit36.setEnabled(on);
  c_.Edit36.setText("0");
}

void TTBOStrMaterial::ReadAmount() {
  Amount = core::readAmount(c_.Edit36);
}

void TTBOStrMaterial::Compute() {
  core::zero(Current);
  ReadAmount();
  Current[kWaste] = Amount;
}

void TTBOStrMaterial::OnEnableToggled() {
  const bool on = c_.CheckBox31.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TTBOStrMaterial::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
