#include "sources/waste/UnitTBOSvarka.h"

namespace sources {

TBOSvarkaControls::TBOSvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox19(form.add<ui::GroupBox>("GroupBox19", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox18(
          form.add<ui::CheckBox>("CheckBox18", GroupBox19, "Сварка", ui::Rect{8, 16, 552, 20})),
      Memo13(form.add<ui::Memo>("Memo13", GroupBox19, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox19.setPopupMenu(&popup);
}

}  // namespace sources
