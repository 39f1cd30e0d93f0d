#include "sources/waste/UnitTBOStrMaterial.h"

namespace sources {

TBOStrMaterialControls::TBOStrMaterialControls(ui::Form& form, ui::Control& panel,
                                               ui::PopupMenu& popup)
    : GroupBox28(ui::anchored(
          form.add<ui::GroupBox>("GroupBox28", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox31(form.add<ui::CheckBox>("CheckBox31", GroupBox28, "Строительные отходы",
                                        ui::Rect{8, 16, 552, 20})),
      // The edit sits over the blanks of its label, before the unit.
      Label65(form.add<ui::Label>("Label65", GroupBox28,
                                  "Фактическая масса отходов:                    тонн",
                                  ui::Rect{16, 50, 400, 20}, ui::LabelFor{"Edit36"})),
      Edit36(form.add<ui::Edit>("Edit36", GroupBox28, "0", ui::Rect{268, 48, 80, 24})) {
  (void)popup;  // a single-entry group without "Добавить"
}

}  // namespace sources
