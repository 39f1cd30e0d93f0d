/*
 * Builds the welding group inside the given panel and binds each control to the reference that
 * TTBOSvarka works through. The group box is made first because the other controls are created as
 * its children, and members are initialised in the order the struct declares them. Label61 starts
 * with the unit of the first welding kind, until a choice replaces it.
 */
#include "sources/waste/UnitTBOSvarka.h"

namespace sources {

TBOSvarkaControls::TBOSvarkaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox19(ui::anchored(
          form.add<ui::GroupBox>("GroupBox19", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox18(
          form.add<ui::CheckBox>("CheckBox18", GroupBox19, "Сварка", ui::Rect{8, 16, 552, 20})),
      Label59(form.add<ui::Label>("Label59", GroupBox19, "Вид отходов:", ui::Rect{16, 50, 120, 20},
                                  ui::LabelFor{"ComboBox21"})),
      ComboBox21(form.add<ui::ComboBox>("ComboBox21", GroupBox19, "", ui::Rect{144, 48, 336, 24})),
      Label60(form.add<ui::Label>("Label60", GroupBox19, "Количество:", ui::Rect{16, 86, 108, 20},
                                  ui::LabelFor{"Edit23"})),
      Edit23(form.add<ui::Edit>("Edit23", GroupBox19, "0", ui::Rect{128, 84, 60, 24})),
      Label61(form.add<ui::Label>("Label61", GroupBox19, "тонн   израсходованных электродов",
                                  ui::Rect{194, 86, 368, 20})),
      Memo13(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo13", GroupBox19, "Добавленно:", ui::Rect{8, 120, 552, 320}),
          ui::kGrow))) {
  GroupBox19.setPopupMenu(&popup);
}

}  // namespace sources
