#include "sources/air/UnitAZS.h"

namespace sources {

AZSControls::AZSControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox9(form.add<ui::GroupBox>("GroupBox9", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox7(form.add<ui::CheckBox>("CheckBox7", GroupBox9, "АЗС", ui::Rect{8, 16, 552, 20})),
      Memo1(form.add<ui::Memo>("Memo1", GroupBox9, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox9.setPopupMenu(&popup);
}

}  // namespace sources
