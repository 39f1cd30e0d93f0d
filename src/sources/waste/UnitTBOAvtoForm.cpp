/*
 * Builds the inputs for the waste of the vehicle fleet: the vehicle's fuel, mileage and washing
 * directly in GroupBox21, and the actual mass of one waste inside Panel3. Initialisation follows
 * the declaration order of the struct, so GroupBox21 and then Panel3 must be declared before the
 * controls placed in them. Both lists start empty: TTBOAvto fills ComboBox22 in ResetEntry and
 * ComboBox25 when CheckBox29 is ticked, which also shows Panel3.
 */
#include "sources/waste/UnitTBOAvto.h"

namespace sources {

// Each edit sits over the blanks of its label, before the unit.
TBOAvtoControls::TBOAvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox21(ui::anchored(
          form.add<ui::GroupBox>("GroupBox21", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox20(form.add<ui::CheckBox>("CheckBox20", GroupBox21, "Передвижные источники",
                                        ui::Rect{8, 16, 552, 20})),
      Label62(form.add<ui::Label>("Label62", GroupBox21, "Вид транспорта:",
                                  ui::Rect{16, 50, 152, 20}, ui::LabelFor{"ComboBox22"})),
      ComboBox22(form.add<ui::ComboBox>("ComboBox22", GroupBox21, "", ui::Rect{176, 48, 320, 24})),
      Label67(form.add<ui::Label>("Label67", GroupBox21, "Расход топлива:                    л",
                                  ui::Rect{16, 84, 264, 20}, ui::LabelFor{"Edit28"})),
      Edit28(form.add<ui::Edit>("Edit28", GroupBox21, "0", ui::Rect{162, 82, 84, 24})),
      Label64(form.add<ui::Label>("Label64", GroupBox21,
                                  "Средний пробег транспорта:                    тыс.км",
                                  ui::Rect{16, 116, 424, 20}, ui::LabelFor{"Edit25"})),
      Edit25(form.add<ui::Edit>("Edit25", GroupBox21, "0", ui::Rect{268, 114, 84, 24})),
      CheckBox21(form.add<ui::CheckBox>("CheckBox21", GroupBox21, "Наличие мойки",
                                        ui::Rect{16, 146, 200, 20})),
      CheckBox29(form.add<ui::CheckBox>("CheckBox29", GroupBox21, "Фактическая масса отходов",
                                        ui::Rect{16, 172, 300, 20})),
      Panel3(form.add<ui::Panel>("Panel3", GroupBox21, "", ui::Rect{8, 198, 552, 92})),
      Label77(form.add<ui::Label>("Label77", Panel3, "Вид отхода:", ui::Rect{8, 6, 120, 20},
                                  ui::LabelFor{"ComboBox25"})),
      ComboBox25(form.add<ui::ComboBox>("ComboBox25", Panel3, "", ui::Rect{8, 28, 536, 24})),
      Label78(form.add<ui::Label>("Label78", Panel3, "Количество:                       тонн",
                                  ui::Rect{8, 62, 280, 20}, ui::LabelFor{"Edit35"})),
      Edit35(form.add<ui::Edit>("Edit35", Panel3, "0", ui::Rect{120, 60, 96, 24})),
      Memo14(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo14", GroupBox21, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  // One menu serves both ways of entering waste, because AddEntry itself tells from the chosen
  // vehicle and the chosen waste what there is to log.
  GroupBox21.setPopupMenu(&popup);
  // The panel ends at 198 + 92 = 290, just above the log at 296, and covers that part of the group
  // while shown; with its own link to the menu it offers the same commands there.
  Panel3.setPopupMenu(&popup);
}

}  // namespace sources
