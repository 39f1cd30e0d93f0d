#include "sources/air/UnitZerno.h"

namespace sources {

// A single-entry group: "Добавить" has nothing to add here, so no popup menu.
ZernoControls::ZernoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& /*popup*/)
    : GroupBox6(ui::anchored(
          form.add<ui::GroupBox>("GroupBox6", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox3(form.add<ui::CheckBox>("CheckBox3", GroupBox6, "Хранение зерна",
                                       ui::Rect{8, 16, 552, 20})),
      Label1(form.add<ui::Label>("Label1", GroupBox6, "Количество:", ui::Rect{8, 52, 232, 20},
                                 ui::LabelFor{"Edit4"})),
      Edit4(form.add<ui::Edit>("Edit4", GroupBox6, "0", ui::Rect{248, 50, 120, 24})),
      Label18(form.add<ui::Label>("Label18", GroupBox6, "т", ui::Rect{376, 52, 64, 20})) {}

}  // namespace sources
