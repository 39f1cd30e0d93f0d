/*
 * Builds the controls of the metal-working page and binds them to the references used by TMetall.
 * There are two levels: GroupBox11 holds the page, and GroupBox12 inside it holds the gas-cleaning
 * check box, label and edit. The class therefore has to declare each box before the controls
 * placed in it. Rectangles are relative to the parent, which is why CheckBox10 and CheckBox11 can
 * both sit at 8, 16 without covering each other. Label37 and Label41 leave room for their edits
 * with blanks, so caption and edit position must change together.
 */
#include "sources/air/UnitMetall.h"

namespace sources {

// Edit15 and Edit13 lie over the blanks of their labels, between caption and unit.
MetallControls::MetallControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox11(ui::anchored(
          form.add<ui::GroupBox>("GroupBox11", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox10(form.add<ui::CheckBox>("CheckBox10", GroupBox11, "Механическая обработка металлов",
                                        ui::Rect{8, 16, 552, 20})),
      Label34(form.add<ui::Label>("Label34", GroupBox11, "Тип станка:", ui::Rect{16, 44, 200, 20},
                                  ui::LabelFor{"ComboBox12"})),
      ComboBox12(form.add<ui::ComboBox>("ComboBox12", GroupBox11, "", ui::Rect{16, 66, 536, 24})),
      Label36(form.add<ui::Label>("Label36", GroupBox11, "Диаметр круга:",
                                  ui::Rect{16, 100, 152, 20}, ui::LabelFor{"ComboBox13"})),
      ComboBox13(form.add<ui::ComboBox>("ComboBox13", GroupBox11, "", ui::Rect{176, 98, 96, 24})),
      Label41(form.add<ui::Label>(
          "Label41", GroupBox11,
          "Время работы:                                                  ч/год",
          ui::Rect{16, 134, 460, 20}, ui::LabelFor{"Edit15"})),
      Edit15(form.add<ui::Edit>("Edit15", GroupBox11, "0", ui::Rect{166, 132, 130, 24})),
      GroupBox12(form.add<ui::GroupBox>("GroupBox12", GroupBox11, "", ui::Rect{8, 168, 552, 88})),
      CheckBox11(form.add<ui::CheckBox>("CheckBox11", GroupBox12, "Наличие газоочистки",
                                        ui::Rect{8, 16, 300, 20})),
      Label37(
          form.add<ui::Label>("Label37", GroupBox12,
                              "Степень очистки воздуха:                                        %",
                              ui::Rect{8, 50, 480, 20}, ui::LabelFor{"Edit13"})),
      Edit13(form.add<ui::Edit>("Edit13", GroupBox12, "0", ui::Rect{248, 48, 100, 24})),
      Memo7(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo7", GroupBox11, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  // The menu is attached to the outer box only; this constructor gives GroupBox12 none of its own.
  GroupBox11.setPopupMenu(&popup);
}

}  // namespace sources
