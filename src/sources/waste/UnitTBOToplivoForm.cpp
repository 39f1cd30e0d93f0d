#include "sources/waste/UnitTBOToplivo.h"

namespace sources {

TBOToplivoControls::TBOToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox20(form.add<ui::GroupBox>("GroupBox20", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox19(
          form.add<ui::CheckBox>("CheckBox19", GroupBox20, "Отопление", ui::Rect{8, 16, 552, 20})) {
  GroupBox20.setPopupMenu(&popup);
}

}  // namespace sources
