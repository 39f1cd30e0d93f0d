#include "sources/waste/UnitTBOLamp.h"

namespace sources {

TBOLampControls::TBOLampControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox27(form.add<ui::GroupBox>("GroupBox27", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox30(form.add<ui::CheckBox>("CheckBox30", GroupBox27,
                                        "Отработанные люминесцентные лампы",
                                        ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
