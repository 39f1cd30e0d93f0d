#include "sources/air/UnitZerno.h"

namespace sources {

ZernoControls::ZernoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox6(form.add<ui::GroupBox>("GroupBox6", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox3(form.add<ui::CheckBox>("CheckBox3", GroupBox6, "Хранение зерна",
                                       ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
