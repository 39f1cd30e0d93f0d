/*
 * Builds the woodworking page: a group box with captioned inputs, a nested box for gas cleaning
 * and a memo for added entries. The whole layout is made in the initialiser list, where each
 * control is added under a name and a parent created before it. Labels refer to their inputs by
 * that name as a string, so renaming an input means changing its LabelFor too.
 */
#include "sources/air/UnitDerevo.h"

namespace sources {

// Members are initialised in the order the header declares them, whatever the order of this list,
// so GroupBox7 and GroupBox8 have to be declared ahead of the controls that take them as parent.
// Positions are fixed numbers: GroupBox8 ends at 178 + 112 = 290 and Memo2 starts at 296, so a
// taller GroupBox8 needs Memo2 moved down.
DerevoControls::DerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox7(ui::anchored(
          form.add<ui::GroupBox>("GroupBox7", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox4(form.add<ui::CheckBox>("CheckBox4", GroupBox7,
                                       "Наличие деревообрабатывающей промышленности",
                                       ui::Rect{8, 16, 552, 20})),
      Label22(form.add<ui::Label>("Label22", GroupBox7, "Тип производства:",
                                  ui::Rect{16, 42, 200, 20}, ui::LabelFor{"ComboBox3"})),
      ComboBox3(form.add<ui::ComboBox>("ComboBox3", GroupBox7, "", ui::Rect{16, 62, 536, 24})),
      Label19(form.add<ui::Label>("Label19", GroupBox7, "Оборудование:", ui::Rect{16, 92, 200, 20},
                                  ui::LabelFor{"ComboBox4"})),
      ComboBox4(form.add<ui::ComboBox>("ComboBox4", GroupBox7, "", ui::Rect{16, 112, 536, 24})),
      Label27(form.add<ui::Label>("Label27", GroupBox7, "Количество:", ui::Rect{16, 148, 112, 20},
                                  ui::LabelFor{"Edit9"})),
      Edit9(form.add<ui::Edit>("Edit9", GroupBox7, "1", ui::Rect{132, 146, 80, 24})),
      Label28(form.add<ui::Label>("Label28", GroupBox7, "шт", ui::Rect{220, 148, 32, 20})),
      Label20(form.add<ui::Label>("Label20", GroupBox7, "Время работы:",
                                  ui::Rect{272, 148, 128, 20}, ui::LabelFor{"Edit6"})),
      Edit6(form.add<ui::Edit>("Edit6", GroupBox7, "0", ui::Rect{404, 146, 88, 24})),
      Label21(form.add<ui::Label>("Label21", GroupBox7, "ч/год", ui::Rect{500, 148, 52, 20})),
      GroupBox8(form.add<ui::GroupBox>("GroupBox8", GroupBox7, "", ui::Rect{8, 178, 552, 112})),
      CheckBox5(form.add<ui::CheckBox>("CheckBox5", GroupBox8, "Наличие газоочистки",
                                       ui::Rect{8, 12, 240, 20})),
      Label25(form.add<ui::Label>("Label25", GroupBox8, "Время работы:", ui::Rect{8, 44, 128, 20},
                                  ui::LabelFor{"Edit8"})),
      Edit8(form.add<ui::Edit>("Edit8", GroupBox8, "0", ui::Rect{236, 42, 88, 24})),
      Label26(form.add<ui::Label>("Label26", GroupBox8, "ч/год", ui::Rect{332, 44, 52, 20})),
      Label23(form.add<ui::Label>("Label23", GroupBox8, "Степень очистки воздуха:",
                                  ui::Rect{8, 78, 224, 20}, ui::LabelFor{"Edit7"})),
      Edit7(form.add<ui::Edit>("Edit7", GroupBox8, "0", ui::Rect{236, 76, 88, 24})),
      Label24(form.add<ui::Label>("Label24", GroupBox8, "%", ui::Rect{332, 78, 24, 20})),
      Memo2(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo2", GroupBox7, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox7.setPopupMenu(&popup);
  // Label20 and Label25 show the same caption, so this name tells the gas-cleaning hours from the
  // machine hours in Edit6.
  Edit8.setDeclaredName("Время работы газоочистки");
}

}  // namespace sources
