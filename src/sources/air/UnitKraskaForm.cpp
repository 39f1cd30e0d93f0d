/*
 * Builds the controls of the paint page and binds them to the reference members that the painting
 * module works with. Each control is added to the form under its own name, and a label points to
 * its input by that name, not by reference. Nothing is computed or filled in here: the lists start
 * without items and Edit5 starts at "0".
 */
#include "sources/air/UnitKraska.h"

namespace sources {

// GroupBox4 is the parent handed to the other controls, so the class must declare it before them:
// C++ initialises members in declaration order, whatever the order of this list.
KraskaControls::KraskaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox4(ui::anchored(
          form.add<ui::GroupBox>("GroupBox4", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox8(form.add<ui::CheckBox>("CheckBox8", GroupBox4, "Наличие лакокраски",
                                       ui::Rect{8, 16, 552, 20})),
      Label13(form.add<ui::Label>("Label13", GroupBox4, "Тип нанесения:", ui::Rect{8, 52, 232, 20},
                                  ui::LabelFor{"ComboBox6"})),
      ComboBox6(form.add<ui::ComboBox>("ComboBox6", GroupBox4, "", ui::Rect{248, 50, 200, 24})),
      Label10(form.add<ui::Label>("Label10", GroupBox4, "Вид материала:", ui::Rect{8, 92, 232, 20},
                                  ui::LabelFor{"ComboBox7"})),
      ComboBox7(form.add<ui::ComboBox>("ComboBox7", GroupBox4, "", ui::Rect{248, 90, 200, 24})),
      Label14(form.add<ui::Label>("Label14", GroupBox4, "Марка:", ui::Rect{8, 132, 232, 20},
                                  ui::LabelFor{"ComboBox8"})),
      ComboBox8(form.add<ui::ComboBox>("ComboBox8", GroupBox4, "", ui::Rect{248, 130, 200, 24})),
      Label11(form.add<ui::Label>("Label11", GroupBox4, "Количество:", ui::Rect{8, 172, 232, 20},
                                  ui::LabelFor{"Edit5"})),
      Edit5(form.add<ui::Edit>("Edit5", GroupBox4, "0", ui::Rect{248, 170, 120, 24})),
      Label12(form.add<ui::Label>("Label12", GroupBox4, "кг", ui::Rect{376, 172, 64, 20})),
      Memo4(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo4", GroupBox4, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox4.setPopupMenu(&popup);
}

}  // namespace sources
