#include "sources/air/UnitZerno.h"

#include "core/Number.h"

namespace sources {

TZerno::TZerno(ZernoControls& controls, core::SwitchListener& main) : c_(controls), main_(main) {}

void TZerno::Setup() {
  c_.CheckBox3.OnClick = [this] { OnEnableToggled(); };
}

// Switched off, the edit goes back to "0", so the calculation run counts nothing here.
void TZerno::EnableInputs(bool on) {
  c_.Label1.setEnabled(on);
  c_.Label18.setEnabled(on);
  c_.Edit4.setEnabled(on);
  c_.Edit4.setText("0");
}

void TZerno::ReadAmount() {
  Amount = core::readAmount(c_.Edit4);
}

void TZerno::Compute() {
  core::zero(Current);
  ReadAmount();
  const core::Ext G = Amount;  // tonnes of grain per year
  core::cell(Current, core::Substance::GrainDust) =
      (G * 11 * 1.4L * 0.1L * 1.3L * 1 * 0.000001L).toDouble();
}

void TZerno::OnEnableToggled() {
  const bool on = c_.CheckBox3.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
}

void TZerno::describe(core::FieldSink& out) const {
  out.number("Amount", Amount);
  out.vector("Current", Current);
}

}  // namespace sources
