#include "sources/mobile_water/UnitAvto.h"

namespace sources {

AvtoControls::AvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox22(form.add<ui::GroupBox>("GroupBox22", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox22(form.add<ui::CheckBox>("CheckBox22", GroupBox22, "Передвижные источники",
                                        ui::Rect{8, 16, 552, 20})),
      Memo15(form.add<ui::Memo>("Memo15", GroupBox22, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox22.setPopupMenu(&popup);
}

}  // namespace sources
