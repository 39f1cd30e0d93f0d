/*
 * Builds the page for stationary diesel plants: the enabling check box, two radio buttons for the
 * repair state, the group list, the fuel amount and the memo of added entries. Each control is
 * created in the initialiser list with GroupBox10 as parent, so GroupBox10 must stay the first
 * member declared in the header. The list of groups starts empty here and is filled by
 * TDizel::ResetEntry.
 */
#include "sources/air/UnitDizel.h"

namespace sources {

// Edit11 lies over the blanks of Label33, between the caption and the unit.
DizelControls::DizelControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox10(ui::anchored(
          form.add<ui::GroupBox>("GroupBox10", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox9(form.add<ui::CheckBox>("CheckBox9", GroupBox10,
                                       "Наличие стационарных дизельных установок",
                                       ui::Rect{8, 16, 552, 20})),
      RadioButton3(form.add<ui::RadioButton>("RadioButton3", GroupBox10, "До капитального ремонта",
                                             ui::Rect{16, 48, 536, 20})),
      RadioButton4(form.add<ui::RadioButton>(
          "RadioButton4", GroupBox10, "Прошедших капитальный ремонт", ui::Rect{16, 72, 536, 20})),
      Label32(form.add<ui::Label>("Label32", GroupBox10, "Группа:", ui::Rect{16, 108, 96, 20},
                                  ui::LabelFor{"ComboBox11"})),
      ComboBox11(form.add<ui::ComboBox>("ComboBox11", GroupBox10, "", ui::Rect{120, 106, 120, 24})),
      Label33(form.add<ui::Label>("Label33", GroupBox10,
                                  "Количество:                                                  т",
                                  ui::Rect{16, 144, 400, 20}, ui::LabelFor{"Edit11"})),
      Edit11(form.add<ui::Edit>("Edit11", GroupBox10, "0", ui::Rect{136, 142, 130, 24})),
      Memo6(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo6", GroupBox10, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox10.setPopupMenu(&popup);
  // One button has to be checked from the start, because TDizel::State takes an unchecked
  // RadioButton3 to mean "after repair".
  RadioButton3.setChecked(true);
}

}  // namespace sources
