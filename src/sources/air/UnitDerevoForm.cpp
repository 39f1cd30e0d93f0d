#include "sources/air/UnitDerevo.h"

namespace sources {

DerevoControls::DerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox7(form.add<ui::GroupBox>("GroupBox7", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox4(form.add<ui::CheckBox>("CheckBox4", GroupBox7,
                                       "Наличие деревообрабатывающей промышленности",
                                       ui::Rect{8, 16, 552, 20})),
      Memo2(form.add<ui::Memo>("Memo2", GroupBox7, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox7.setPopupMenu(&popup);
}

}  // namespace sources
