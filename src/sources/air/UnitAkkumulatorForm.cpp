#include "sources/air/UnitAkkumulator.h"

namespace sources {

AkkumulatorControls::AkkumulatorControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox15(form.add<ui::GroupBox>("GroupBox15", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox14(form.add<ui::CheckBox>("CheckBox14", GroupBox15, "Аккумуляторные работы",
                                        ui::Rect{8, 16, 552, 20})),
      Memo10(form.add<ui::Memo>("Memo10", GroupBox15, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox15.setPopupMenu(&popup);
}

}  // namespace sources
