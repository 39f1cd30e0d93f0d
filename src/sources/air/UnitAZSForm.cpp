/*
 * Builds the controls of the filling station group with their captions, places and starting texts,
 * and binds the references through which TAZS reads and drives them.
 */
#include "sources/air/UnitAZS.h"

namespace sources {

// GroupBox9 comes first because the other controls take it as their parent. Members are
// initialised in the order of their declaration in UnitAZS.h, so that order matters too.
AZSControls::AZSControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox9(ui::anchored(
          form.add<ui::GroupBox>("GroupBox9", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox7(form.add<ui::CheckBox>("CheckBox7", GroupBox9, "АЗС", ui::Rect{8, 16, 552, 20})),
      Label29(form.add<ui::Label>("Label29", GroupBox9, "Тип:", ui::Rect{16, 58, 112, 20},
                                  ui::LabelFor{"ComboBox9"})),
      ComboBox9(form.add<ui::ComboBox>("ComboBox9", GroupBox9, "", ui::Rect{132, 56, 240, 24})),
      Label30(form.add<ui::Label>("Label30", GroupBox9, "Количество:", ui::Rect{16, 98, 112, 20},
                                  ui::LabelFor{"Edit10"})),
      Edit10(form.add<ui::Edit>("Edit10", GroupBox9, "0", ui::Rect{132, 96, 120, 24})),
      RadioButton1(
          form.add<ui::RadioButton>("RadioButton1", GroupBox9, "т", ui::Rect{264, 98, 40, 20})),
      RadioButton2(
          form.add<ui::RadioButton>("RadioButton2", GroupBox9, "м", ui::Rect{312, 98, 40, 20})),
      Label31(form.add<ui::Label>("Label31", GroupBox9, "3", ui::Rect{352, 90, 12, 20})),
      Memo1(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo1", GroupBox9, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox9.setPopupMenu(&popup);
  // One unit must be chosen from the start: Tonnes looks at RadioButton2 alone and Lines at
  // RadioButton1 alone, and they agree only while exactly one is checked.
  RadioButton1.setChecked(true);
}

}  // namespace sources
