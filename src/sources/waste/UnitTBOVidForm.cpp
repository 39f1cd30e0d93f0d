#include "sources/waste/UnitTBOVid.h"

namespace sources {

TBOVidControls::TBOVidControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox16(form.add<ui::GroupBox>("GroupBox16", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox15(form.add<ui::CheckBox>("CheckBox15", GroupBox16, "Вид деятельности",
                                        ui::Rect{8, 16, 552, 20})),
      Memo16(form.add<ui::Memo>("Memo16", GroupBox16, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox16.setPopupMenu(&popup);
}

}  // namespace sources
