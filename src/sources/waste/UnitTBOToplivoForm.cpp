#include "sources/waste/UnitTBOToplivo.h"

namespace sources {

TBOToplivoControls::TBOToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox20(ui::anchored(
          form.add<ui::GroupBox>("GroupBox20", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox19(
          form.add<ui::CheckBox>("CheckBox19", GroupBox20, "Отопление", ui::Rect{8, 16, 552, 20})),
      // The edit sits over the blanks of its label, before the unit.
      Label63(form.add<ui::Label>("Label63", GroupBox20,
                                  "Количество израсходованного угля:                    т",
                                  ui::Rect{16, 50, 432, 20}, ui::LabelFor{"Edit24"})),
      Edit24(form.add<ui::Edit>("Edit24", GroupBox20, "0", ui::Rect{330, 48, 80, 24})) {
  // "Добавить" is offered here too, though this single-entry group adds nothing.
  GroupBox20.setPopupMenu(&popup);
}

}  // namespace sources
