#include "sources/mobile_water/UnitSbros.h"

namespace sources {

// A single-entry group: no popup menu, nothing to add.
SbrosControls::SbrosControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox23(ui::anchored(
          form.add<ui::GroupBox>("GroupBox23", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox23(form.add<ui::CheckBox>("CheckBox23", GroupBox23, "Сброс на рельеф",
                                        ui::Rect{8, 16, 552, 20})),
      Label69(form.add<ui::Label>("Label69", GroupBox23, "Количество рабочих дней:",
                                  ui::Rect{16, 52, 368, 20}, ui::LabelFor{"Edit29"})),
      Edit29(form.add<ui::Edit>("Edit29", GroupBox23, "250", ui::Rect{392, 50, 96, 24})),
      Label70(form.add<ui::Label>("Label70", GroupBox23, "Количество работающих на предприятии:",
                                  ui::Rect{16, 92, 368, 20}, ui::LabelFor{"Edit30"})),
      Edit30(form.add<ui::Edit>("Edit30", GroupBox23, "0", ui::Rect{392, 90, 96, 24})) {
  (void)popup;
}

}  // namespace sources
