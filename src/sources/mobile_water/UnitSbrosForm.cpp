#include "sources/mobile_water/UnitSbros.h"

namespace sources {

SbrosControls::SbrosControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox23(form.add<ui::GroupBox>("GroupBox23", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox23(form.add<ui::CheckBox>("CheckBox23", GroupBox23, "Сброс на рельеф",
                                        ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
