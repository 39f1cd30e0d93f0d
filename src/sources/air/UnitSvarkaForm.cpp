/*
 * Builds the controls of the welding group on the given panel and keeps references to them, which
 * the module code uses to read inputs and show its log. The controls are created through the form;
 * this struct holds no state beyond the references and attaches no event handlers.
 */
#include "sources/air/UnitSvarka.h"

namespace sources {

// Members are initialised in the order the struct declares them, not the order of this list, so
// GroupBox13 must stay declared first: the other controls take it as their parent. The LabelFor
// targets are plain text naming controls created later, so renaming a combo box or edit means
// changing its label's text as well.
SvarkaControls::SvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox13(ui::anchored(
          form.add<ui::GroupBox>("GroupBox13", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox12(form.add<ui::CheckBox>("CheckBox12", GroupBox13, "Наличие сварочных работ",
                                        ui::Rect{8, 16, 552, 20})),
      Label35(form.add<ui::Label>("Label35", GroupBox13, "Тип сварки:", ui::Rect{16, 44, 200, 20},
                                  ui::LabelFor{"ComboBox14"})),
      ComboBox14(form.add<ui::ComboBox>("ComboBox14", GroupBox13, "", ui::Rect{16, 66, 536, 24})),
      Label38(form.add<ui::Label>("Label38", GroupBox13, "Материал, его марка:",
                                  ui::Rect{16, 100, 300, 20}, ui::LabelFor{"ComboBox15"})),
      ComboBox15(form.add<ui::ComboBox>("ComboBox15", GroupBox13, "", ui::Rect{16, 122, 536, 24})),
      Label39(form.add<ui::Label>("Label39", GroupBox13, "Количество:", ui::Rect{16, 160, 248, 20},
                                  ui::LabelFor{"Edit14"})),
      Edit14(form.add<ui::Edit>("Edit14", GroupBox13, "0", ui::Rect{272, 158, 120, 24})),
      Label40(form.add<ui::Label>("Label40", GroupBox13, "кг", ui::Rect{400, 160, 152, 20})),
      Label42(form.add<ui::Label>("Label42", GroupBox13, "\"Чистое\" время работы:",
                                  ui::Rect{16, 194, 248, 20}, ui::LabelFor{"Edit12"})),
      Edit12(form.add<ui::Edit>("Edit12", GroupBox13, "0", ui::Rect{272, 192, 120, 24})),
      Label43(
          form.add<ui::Label>("Label43", GroupBox13, "часов/день", ui::Rect{400, 194, 152, 20})),
      Memo8(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo8", GroupBox13, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  // The menu belongs to the caller and is merely attached here.
  GroupBox13.setPopupMenu(&popup);
}

}  // namespace sources
