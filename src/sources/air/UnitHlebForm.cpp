#include "sources/air/UnitHleb.h"

namespace sources {

// A single-entry group: "Добавить" has nothing to add here, so no popup menu.
HlebControls::HlebControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& /*popup*/)
    : GroupBox1(ui::anchored(
          form.add<ui::GroupBox>("GroupBox1", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox1(form.add<ui::CheckBox>("CheckBox1", GroupBox1, "Наличие хлебобулочных изделий",
                                       ui::Rect{8, 16, 552, 20})),
      Label4(form.add<ui::Label>("Label4", GroupBox1, "Количество:", ui::Rect{8, 52, 232, 20},
                                 ui::LabelFor{"Edit1"})),
      Edit1(form.add<ui::Edit>("Edit1", GroupBox1, "0", ui::Rect{248, 50, 120, 24})),
      Label5(form.add<ui::Label>("Label5", GroupBox1, "т", ui::Rect{376, 52, 64, 20})) {}

}  // namespace sources
