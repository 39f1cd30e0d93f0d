#include "sources/waste/UnitTBODerevo.h"

namespace sources {

TBODerevoControls::TBODerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox17(form.add<ui::GroupBox>("GroupBox17", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox16(form.add<ui::CheckBox>("CheckBox16", GroupBox17, "Деревообработка",
                                        ui::Rect{8, 16, 552, 20})),
      Memo11(form.add<ui::Memo>("Memo11", GroupBox17, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox17.setPopupMenu(&popup);
}

}  // namespace sources
