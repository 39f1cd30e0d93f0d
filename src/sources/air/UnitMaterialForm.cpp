#include "sources/air/UnitMaterial.h"

namespace sources {

MaterialControls::MaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox14(form.add<ui::GroupBox>("GroupBox14", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox13(form.add<ui::CheckBox>("CheckBox13", GroupBox14,
                                        "Неорганизованные источники строительных материалов",
                                        ui::Rect{8, 16, 552, 20})),
      Memo9(form.add<ui::Memo>("Memo9", GroupBox14, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox14.setPopupMenu(&popup);
}

}  // namespace sources
