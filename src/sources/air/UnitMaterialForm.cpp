/*
 * Builds the controls of the bulk material page and binds them to the references that TMaterial
 * reads and switches. GroupBox14 comes first in the class because it is the parent of the others.
 * Labels name their input as a string, which lets Label44 refer to ComboBox16 before that control
 * exists. The overlaid edits depend on fixed rectangles and on the run of blanks in each caption,
 * so a changed caption needs its edit checked as well.
 */
#include "sources/air/UnitMaterial.h"

namespace sources {

// Edit16 and Edit17 lie over the blanks of their labels, between the caption and the
// unit; Label46 is the raised "2" of square metres just after the "м" of Label48.
MaterialControls::MaterialControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox14(ui::anchored(
          form.add<ui::GroupBox>("GroupBox14", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox13(form.add<ui::CheckBox>("CheckBox13", GroupBox14,
                                        "Неорганизованные источники строительных материалов",
                                        ui::Rect{8, 16, 552, 20})),
      Label44(form.add<ui::Label>("Label44", GroupBox14, "Тип материала:",
                                  ui::Rect{16, 52, 140, 20}, ui::LabelFor{"ComboBox16"})),
      ComboBox16(form.add<ui::ComboBox>("ComboBox16", GroupBox14, "", ui::Rect{160, 50, 200, 24})),
      Label45(form.add<ui::Label>("Label45", GroupBox14,
                                  "Количество материала:                          т/час ",
                                  ui::Rect{16, 92, 384, 20}, ui::LabelFor{"Edit16"})),
      Edit16(form.add<ui::Edit>("Edit16", GroupBox14, "0", ui::Rect{220, 90, 82, 24})),
      Label48(form.add<ui::Label>("Label48", GroupBox14,
                                  "Площадь (поверхность пыления):                            м",
                                  ui::Rect{16, 132, 440, 20}, ui::LabelFor{"Edit17"})),
      Label46(form.add<ui::Label>("Label46", GroupBox14, "2", ui::Rect{456, 126, 10, 14})),
      Edit17(form.add<ui::Edit>("Edit17", GroupBox14, "0", ui::Rect{306, 130, 82, 24})),
      Memo9(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo9", GroupBox14, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox14.setPopupMenu(&popup);
  // The smaller font suits the 10 by 14 rectangle. It starts at x = 456, exactly where Label48
  // ends (16 + 440), and 6 pixels higher.
  Label46.setLook(ui::Look{.fontPx = 11});
}

}  // namespace sources
