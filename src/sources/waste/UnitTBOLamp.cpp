#include "sources/waste/UnitTBOLamp.h"

namespace sources {

namespace {

constexpr std::size_t kWaste = core::indexOf(core::Substance::SpentFluorescentLamps);
static_assert(core::SubstanceCatalogue[kWaste] == "Отработанные люминесцентные лампы");

}  // namespace

TTBOLamp::TTBOLamp(TBOLampControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOLamp::Setup() {
  c_.CheckBox30.OnClick = [this] { OnEnableToggled(); };
}

// Also the reset of the entry: the mass goes back to "0" whenever the group is switched.
void TTBOLamp::EnableInputs(bool on) {
  c_.Label53.setEnabled(on);
  c_.Edit27.setEnabled(on);
  c_.Edit27.setText("0");
}

void TTBOLamp::ReadAmount() {
  Amount = core::readAmount(c_.Edit27);
}

void TTBOLamp::Compute() {
  core::zero(Current);
  ReadAmount();
  Current[kWaste] = Amount;
}

void TTBOLamp::OnEnableToggled() {
  const bool on = c_.CheckBox30.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TTBOLamp::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
