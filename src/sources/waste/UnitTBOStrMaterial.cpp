#include "sources/waste/UnitTBOStrMaterial.h"

namespace sources {

namespace {

constexpr core::Substance kWaste = core::Substance::ConstructionWaste;
static_assert(core::kindOf(kWaste) == core::SubstanceKind::Waste);

}  // namespace

TTBOStrMaterial::TTBOStrMaterial(TBOStrMaterialControls& controls, core::SwitchListener& main)
    : switch_(controls.CheckBox31, main), amount_(controls.Edit36, {&controls.Label65}) {}

void TTBOStrMaterial::Setup() {
  switch_.install(*this);
}

// Also the reset of the entry: the mass goes back to "0" whenever the group is switched.
void TTBOStrMaterial::EnableInputs(bool on) {
  amount_.enable(on);
  amount_.clear();
}

void TTBOStrMaterial::ReadAmount() {
  Amount = amount_.read();
}

void TTBOStrMaterial::Compute() {
  core::zero(Current);
  ReadAmount();
  core::cell(Current, kWaste) = Amount;
}

void TTBOStrMaterial::OnEnableToggled() {
  switch_.toggled(*this);
}

void TTBOStrMaterial::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
