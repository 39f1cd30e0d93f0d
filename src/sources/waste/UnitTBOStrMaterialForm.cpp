#include "sources/waste/UnitTBOStrMaterial.h"

namespace sources {

TBOStrMaterialControls::TBOStrMaterialControls(ui::Form& form, ui::Control& panel,
                                               ui::PopupMenu& popup)
    : GroupBox28(form.add<ui::GroupBox>("GroupBox28", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox31(form.add<ui::CheckBox>("CheckBox31", GroupBox28, "Строительные отходы",
                                        ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
