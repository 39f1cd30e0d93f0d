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
  amounts[10] = (1.11L * P / 1000).toDouble();
  amounts[17] = (0.1L * P / 1000).toDouble();
  amounts[18] = (0.00000676L * P / 1000).toDouble();
  amounts[19] = (0.04L * P / 1000).toDouble();
  amounts[20] = (0.024L * P / 1000).toDouble();
  Current = amounts;
}

void THleb::OnEnableToggled() {
  switch_.toggled(*this);
}

void THleb::describe(core::FieldSink& out) const {
  core::OneAmount::describe(out, Amount, Current);
}

}  // namespace sources
