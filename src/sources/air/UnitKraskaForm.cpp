#include "sources/air/UnitKraska.h"

namespace sources {

KraskaControls::KraskaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox4(form.add<ui::GroupBox>("GroupBox4", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox8(form.add<ui::CheckBox>("CheckBox8", GroupBox4, "Наличие лакокраски",
                                       ui::Rect{8, 16, 552, 20})),
      Memo4(form.add<ui::Memo>("Memo4", GroupBox4, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox4.setPopupMenu(&popup);
}

}  // namespace sources
