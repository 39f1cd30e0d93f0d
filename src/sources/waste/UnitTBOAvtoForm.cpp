#include "sources/waste/UnitTBOAvto.h"

namespace sources {

TBOAvtoControls::TBOAvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox21(form.add<ui::GroupBox>("GroupBox21", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox20(form.add<ui::CheckBox>("CheckBox20", GroupBox21, "Передвижные источники",
                                        ui::Rect{8, 16, 552, 20})),
      Memo14(form.add<ui::Memo>("Memo14", GroupBox21, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox21.setPopupMenu(&popup);
}

}  // namespace sources
