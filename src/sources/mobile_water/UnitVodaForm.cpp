#include "sources/mobile_water/UnitVoda.h"

namespace sources {

// A single-entry group: no popup menu. The three edits lie over the blanks of their
// labels, between the caption and the unit. GroupBox26 (logging areas) and Panel2
// (eroded land) are never shown together.
VodaControls::VodaControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox24(ui::anchored(
          form.add<ui::GroupBox>("GroupBox24", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox24(form.add<ui::CheckBox>("CheckBox24", GroupBox24, "Неорганизованный сброс",
                                        ui::Rect{8, 16, 552, 20})),
      Label74(form.add<ui::Label>("Label74", GroupBox24, "Вид сброса:", ui::Rect{16, 44, 200, 20},
                                  ui::LabelFor{"ComboBox24"})),
      ComboBox24(form.add<ui::ComboBox>("ComboBox24", GroupBox24, "", ui::Rect{16, 64, 536, 24})),
      Label72(form.add<ui::Label>("Label72", GroupBox24,
                                  "Общая площадь территории:                     га",
                                  ui::Rect{16, 100, 380, 20}, ui::LabelFor{"Edit32"})),
      Edit32(form.add<ui::Edit>("Edit32", GroupBox24, "0", ui::Rect{268, 98, 96, 24})),
      Label73(form.add<ui::Label>("Label73", GroupBox24,
                                  "Слой осадков за теплый период:                    мм",
                                  ui::Rect{16, 132, 410, 20}, ui::LabelFor{"Edit33"})),
      Edit33(form.add<ui::Edit>("Edit33", GroupBox24, "0", ui::Rect{298, 130, 92, 24})),
      Label75(form.add<ui::Label>("Label75", GroupBox24,
                                  "Слой осадков за холодный период:                      мм",
                                  ui::Rect{16, 164, 440, 20}, ui::LabelFor{"Edit34"})),
      Edit34(form.add<ui::Edit>("Edit34", GroupBox24, "0", ui::Rect{319, 162, 100, 24})),
      GroupBox26(form.add<ui::GroupBox>("GroupBox26", GroupBox24,
                                        "Вид рубки:", ui::Rect{8, 200, 552, 84})),
      RadioButton12(form.add<ui::RadioButton>("RadioButton12", GroupBox26, "Сплошная рубка",
                                              ui::Rect{12, 24, 400, 20})),
      RadioButton11(form.add<ui::RadioButton>("RadioButton11", GroupBox26,
                                              "Постепенная или выборочная рубка",
                                              ui::Rect{12, 52, 400, 20})),
      Panel2(form.add<ui::Panel>("Panel2", GroupBox24, "", ui::Rect{8, 292, 552, 96})),
      CheckBox25(form.add<ui::CheckBox>("CheckBox25", Panel2, "Наличие водоохранных полос",
                                        ui::Rect{8, 8, 400, 20})),
      RadioButton9(form.add<ui::RadioButton>("RadioButton9", Panel2, "Луг или березовые насаждения",
                                             ui::Rect{32, 36, 400, 20})),
      RadioButton10(form.add<ui::RadioButton>(
          "RadioButton10", Panel2, "Смешанные или еловые насаждения", ui::Rect{32, 64, 400, 20})) {
  (void)popup;
}

}  // namespace sources
