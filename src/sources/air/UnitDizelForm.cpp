#include "sources/air/UnitDizel.h"

namespace sources {

DizelControls::DizelControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox10(form.add<ui::GroupBox>("GroupBox10", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox9(form.add<ui::CheckBox>("CheckBox9", GroupBox10,
                                       "Наличие стационарных дизельных установок",
                                       ui::Rect{8, 16, 552, 20})),
      Memo6(form.add<ui::Memo>("Memo6", GroupBox10, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox10.setPopupMenu(&popup);
}

}  // namespace sources
