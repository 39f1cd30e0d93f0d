/*
 * Turns the yearly tonnes of baked goods typed in Edit1 into yearly tonnes of five air pollutants,
 * each by one fixed factor. Compute reads the edit itself, so no earlier ReadAmount is needed, and
 * leaves its result in Current.
 */
#include "sources/air/UnitHleb.h"

#include "core/Number.h"

namespace sources {

THleb::THleb(HlebControls& controls, core::SwitchListener& main)
    : switch_(controls.CheckBox1, main),
      amount_(controls.Edit1, {&controls.Label4, &controls.Label5}) {}

void THleb::Setup() {
  switch_.install(*this);
}

// Switched off, the edit goes back to "0", so the calculation run counts nothing here.
void THleb::EnableInputs(bool on) {
  amount_.enable(on);
  amount_.clear();
}

void THleb::ReadAmount() {
  Amount = amount_.read();
}

void THleb::Compute() {
  core::zero(Current);
  ReadAmount();
  const core::Ext P = Amount;  // tonnes of products per year
  core::SubstanceVector amounts{};
  using enum core::Substance;
  // The factors are kilograms per tonne of products, hence the division by 1000: 500 t give 1.11 *
  // 500 / 1000 = 0.555 t of ethyl alcohol.
  core::cell(amounts, EthylAlcohol) = (1.11L * P / 1000).toDouble();
  core::cell(amounts, AceticAcid) = (0.1L * P / 1000).toDouble();
  core::cell(amounts, Acrolein) = (0.00000676L * P / 1000).toDouble();
  core::cell(amounts, Acetaldehyde) = (0.04L * P / 1000).toDouble();
  core::cell(amounts, FlourDust) = (0.024L * P / 1000).toDouble();
  Current = amounts;
}

void THleb::OnEnableToggled() {
  switch_.toggled(*this);
}

void THleb::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
