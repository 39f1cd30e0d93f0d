#include "sources/air/UnitAkkumulator.h"

namespace sources {

// Edit18 lies over the blanks of Label49, between the caption and the unit; the long
// caption takes the whole width of the group.
AkkumulatorControls::AkkumulatorControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox15(ui::anchored(
          form.add<ui::GroupBox>("GroupBox15", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox14(form.add<ui::CheckBox>("CheckBox14", GroupBox15, "Аккумуляторные работы",
                                        ui::Rect{8, 16, 552, 20})),
      Label47(form.add<ui::Label>("Label47", GroupBox15, "Марка аккумулятора:",
                                  ui::Rect{8, 52, 192, 20}, ui::LabelFor{"ComboBox17"})),
      ComboBox17(form.add<ui::ComboBox>("ComboBox17", GroupBox15, "", ui::Rect{208, 50, 160, 24})),
      Label49(form.add<ui::Label>(
          "Label49", GroupBox15, "Количество проведенных зарядок аккумулятора:             раз/год",
          ui::Rect{8, 92, 552, 20}, ui::LabelFor{"Edit18"})),
      Edit18(form.add<ui::Edit>("Edit18", GroupBox15, "0", ui::Rect{432, 90, 56, 24})),
      Memo10(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo10", GroupBox15, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox15.setPopupMenu(&popup);
}

}  // namespace sources
