#include "sources/mobile_water/UnitVoda.h"

namespace sources {

VodaControls::VodaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox24(form.add<ui::GroupBox>("GroupBox24", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox24(form.add<ui::CheckBox>("CheckBox24", GroupBox24, "Неорганизованный сброс",
                                        ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
