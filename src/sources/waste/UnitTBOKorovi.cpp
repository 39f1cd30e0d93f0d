#include "sources/waste/UnitTBOKorovi.h"

namespace sources {

TTBOKorovi::TTBOKorovi(TBOKoroviControls& controls, core::SwitchListener& main)
    : entries(controls.Memo12), c_(controls), main_(main) {}

void TTBOKorovi::Setup() {
  c_.CheckBox17.OnClick = [this] { OnEnableToggled(); };
}

void TTBOKorovi::ResetEntry(bool keepAdded) {
  if (!keepAdded) entries.reset();
}

void TTBOKorovi::EnableInputs(bool on) {
  (void)on;
}

void TTBOKorovi::Compute() {
  core::zero(Current);
}

void TTBOKorovi::AddEntry() {}

void TTBOKorovi::OnEnableToggled() {
  const bool on = c_.CheckBox17.checked();
  main_.Proverka_sbros(on);
  EnableInputs(on);
  ResetEntry(false);
}

void TTBOKorovi::describe(core::FieldSink& out) const {
  out.vector("Current", Current);
  entries.describe(out);
}

}  // namespace sources
