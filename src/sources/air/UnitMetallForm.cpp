#include "sources/air/UnitMetall.h"

namespace sources {

MetallControls::MetallControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox11(form.add<ui::GroupBox>("GroupBox11", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox10(form.add<ui::CheckBox>("CheckBox10", GroupBox11, "Механическая обработка металлов",
                                        ui::Rect{8, 16, 552, 20})),
      Memo7(form.add<ui::Memo>("Memo7", GroupBox11, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox11.setPopupMenu(&popup);
}

}  // namespace sources
