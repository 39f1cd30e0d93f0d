#include "sources/waste/UnitTBOLamp.h"

namespace sources {

TBOLampControls::TBOLampControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox27(ui::anchored(
          form.add<ui::GroupBox>("GroupBox27", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox30(form.add<ui::CheckBox>(
          "CheckBox30", GroupBox27, "Отработанные люминесцентные лампы", ui::Rect{8, 16, 552, 20})),
      // The edit sits over the blanks of its label, before the unit.
      Label53(form.add<ui::Label>("Label53", GroupBox27,
                                  "Фактическая масса отходов:                    тонн",
                                  ui::Rect{16, 50, 400, 20}, ui::LabelFor{"Edit27"})),
      Edit27(form.add<ui::Edit>("Edit27", GroupBox27, "0", ui::Rect{268, 48, 80, 24})) {
  (void)popup;  // a single-entry group without "Добавить"
}

}  // namespace sources
