/*
 * Builds the controls of the heating group on the given panel and binds the references through
 * which TToplivo reads and changes them.
 */
#include "sources/air/UnitToplivo.h"

namespace sources {

// GroupBox2 has to be declared before the other members, since it is passed to them as parent
// while they are initialised.  Label7 starts empty because the unit depends on the fuel;
// ComboBox5Change fills it in. Its width of 184 from 376 ends at 560, level with the memo's right
// edge.
ToplivoControls::ToplivoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox2(ui::anchored(
          form.add<ui::GroupBox>("GroupBox2", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox6(form.add<ui::CheckBox>("CheckBox6", GroupBox2, "Наличие отопления",
                                       ui::Rect{8, 16, 552, 20})),
      Label3(form.add<ui::Label>("Label3", GroupBox2, "Тип котла:", ui::Rect{8, 52, 232, 20},
                                 ui::LabelFor{"ComboBox1"})),
      ComboBox1(form.add<ui::ComboBox>("ComboBox1", GroupBox2, "", ui::Rect{248, 50, 200, 24})),
      Label2(form.add<ui::Label>("Label2", GroupBox2, "Вид сожженного топлива:",
                                 ui::Rect{8, 92, 232, 20}, ui::LabelFor{"ComboBox5"})),
      ComboBox5(form.add<ui::ComboBox>("ComboBox5", GroupBox2, "", ui::Rect{248, 90, 200, 24})),
      Label6(form.add<ui::Label>("Label6", GroupBox2, "Количество:", ui::Rect{8, 132, 232, 20},
                                 ui::LabelFor{"Edit2"})),
      Edit2(form.add<ui::Edit>("Edit2", GroupBox2, "0", ui::Rect{248, 130, 120, 24})),
      Label7(form.add<ui::Label>("Label7", GroupBox2, "", ui::Rect{376, 132, 184, 20})),
      Memo5(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo5", GroupBox2, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  // Attached to the group box itself, once all the controls exist.
  GroupBox2.setPopupMenu(&popup);
}

}  // namespace sources
