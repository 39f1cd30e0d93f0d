#include "sources/air/UnitHleb.h"

#include "core/Number.h"

namespace sources {

THleb::THleb(HlebControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void THleb::Setup() {
  c_.CheckBox1.OnClick = [this] { OnEnableToggled(); };
}

// Switched off, the edit goes back to "0", so the calculation run counts nothing here.
void THleb::EnableInputs(bool on) {
  c_.Label4.setEnabled(on);
  c_.Label5.setEnabled(on);
  c_.Edit1.setEnabled(on);
  c_.Edit1.setText("0");
}

void THleb::ReadAmount() {
  Amount = core::readAmount(c_.Edit1);
}

void THleb::Compute() {
  core::zero(Current);
  ReadAmount();
  const core::Ext P = Amount;  // tonnes of products per year
  core::SubstanceVector amounts{};
  using enum core::Substance;
  core::cell(amounts, EthylAlcohol) = (1.11L * P / 1000).toDouble();
  core::cell(amounts, AceticAcid) = (0.1L * P / 1000).toDouble();
  core::cell(amounts, Acrolein) = (0.00000676L * P / 1000).toDouble();
  core::cell(amounts, Acetaldehyde) = (0.04L * P / 1000).toDouble();
  core::cell(amounts, FlourDust) = (0.024L * P / 1000).toDouble();
  Current = amounts;
}

void THleb::OnEnableToggled() {
  const bool on = c_.CheckBox1.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void THleb::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
