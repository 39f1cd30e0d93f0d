#pragma once
// The lifecycle that every source module goes through, written once: the start calls,
// the switch check box of its group and the end of an added entry. A module keeps its own
// EnableInputs and ResetEntry; these call them in the order the main window and the
// switch require.

#include "core/ModuleKit.h"
#include "ui/Controls.h"

namespace core {

// The full reset of a module's entry, by its kind: ResetEntry(false) also discards the
// added entries and the log; ResetEntry() puts the edits back to their defaults; a
// module with neither resets its edit in EnableInputs.
template <class Module>
void resetEntry(Module& module) {
  if constexpr (requires { module.ResetEntry(false); }) {
    module.ResetEntry(false);
  } else if constexpr (requires { module.ResetEntry(); }) {
    module.ResetEntry();
  }
}

// Program start: the handlers installed, nothing entered, the group switched off.
template <class Module>
void start(Module& module) {
  module.Setup();
  resetEntry(module);
  module.EnableInputs(false);
}

// The end of "Добавить", once the entry is added: the group as just switched on, with
// nothing chosen, the added entries and the log kept.
template <class Module>
void nextEntry(Module& module) {
  module.EnableInputs(false);
  module.EnableInputs(true);
  module.ResetEntry(true);
}

// The switch check box of a group ("Наличие отопления" and the like), which the main
// window counts to enable "Сброс".
class GroupSwitch {
 public:
  GroupSwitch(ui::CheckBox& box, SwitchListener& main) : box_(box), main_(main) {}

  // Makes the module's OnEnableToggled the box's OnClick (Setup).
  template <class Module>
  void install(Module& module) {
    box_.OnClick = [&module] { module.OnEnableToggled(); };
  }

  // OnEnableToggled: the main window counts the new state first, then the inputs follow
  // the box and the entry is discarded.
  template <class Module>
  void toggled(Module& module) {
    const bool on = box_.checked();
    main_.Proverka_sbros(on);
    module.EnableInputs(on);
    resetEntry(module);
  }

 private:
  ui::CheckBox& box_;
  SwitchListener& main_;
};

}  // namespace core
