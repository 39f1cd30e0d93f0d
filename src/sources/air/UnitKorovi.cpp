#include "sources/air/UnitKorovi.h"

namespace sources {

TKorovi::TKorovi(KoroviControls& controls, core::SwitchListener& main)
    : entries(controls.Memo3), c_(controls), main_(main) {}

void TKorovi::Setup() {
  c_.CheckBox2.OnClick = [this] { OnEnableToggled(); };
}

void TKorovi::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TKorovi::EnableInputs(bool on) {
  (void)on;
}

void TKorovi::Compute() {
  core::zero(Current);
}

void TKorovi::AddEntry() {}

void TKorovi::OnEnableToggled() {
  const bool on = c_.CheckBox2.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TKorovi::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
