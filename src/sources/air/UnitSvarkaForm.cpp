#include "sources/air/UnitSvarka.h"

namespace sources {

SvarkaControls::SvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox13(form.add<ui::GroupBox>("GroupBox13", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox12(form.add<ui::CheckBox>("CheckBox12", GroupBox13, "Наличие сварочных работ",
                                        ui::Rect{8, 16, 552, 20})),
      Memo8(form.add<ui::Memo>("Memo8", GroupBox13, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox13.setPopupMenu(&popup);
}

}  // namespace sources
