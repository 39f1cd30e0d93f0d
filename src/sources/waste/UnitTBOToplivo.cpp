#include "sources/waste/UnitTBOToplivo.h"

#include "core/Number.h"

namespace sources {

namespace {

constexpr std::size_t kCoalSlag = core::indexOf(core::Substance::CoalSlag);
static_assert(core::SubstanceCatalogue[kCoalSlag] == "Шлак угольный");

}  // namespace

TTBOToplivo::TTBOToplivo(TBOToplivoControls& controls, core::SwitchListener& main)
    : c_(controls), main_(main) {}

void TTBOToplivo::Setup() {
  c_.CheckBox19.OnClick = [this] { OnEnableToggled(); };
}

void TTBOToplivo::ResetEntry() {
  c_.Edit24.setText("0");
}

void TTBOToplivo::EnableInputs(bool on) {
  c_.Label63.setEnabled(on);
  c_.Edit24.setEnabled(on);
}

void TTBOToplivo::ReadAmount() {
  Amount = core::readAmount(c_.Edit24);
}

void TTBOToplivo::Compute() {
  core::zero(Current);
  ReadAmount();
  // 385 kg of slag per tonne of coal.
  Current[kCoalSlag] = (core::Ext(Amount) * 385.0L / 1000.0L).toDouble();
}

void TTBOToplivo::OnEnableToggled() {
  const bool on = c_.CheckBox19.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry();
}

void TTBOToplivo::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
