#include "sources/air/UnitToplivo.h"

namespace sources {

ToplivoControls::ToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox2(form.add<ui::GroupBox>("GroupBox2", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox6(form.add<ui::CheckBox>("CheckBox6", GroupBox2, "Наличие отопления",
                                       ui::Rect{8, 16, 552, 20})),
      Memo5(form.add<ui::Memo>("Memo5", GroupBox2, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox2.setPopupMenu(&popup);
}

}  // namespace sources
