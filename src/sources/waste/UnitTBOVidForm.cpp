#include "sources/waste/UnitTBOVid.h"

namespace sources {

// Each amount label has a row of its own, its edit below it: the captions change with the
// kind and the mode, and their longest runs to nearly the width of the group.
TBOVidControls::TBOVidControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox16(ui::anchored(
          form.add<ui::GroupBox>("GroupBox16", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox15(form.add<ui::CheckBox>("CheckBox15", GroupBox16, "Вид деятельности",
                                        ui::Rect{8, 16, 552, 20})),
      Label50(form.add<ui::Label>("Label50", GroupBox16, "Вид деятельности:",
                                  ui::Rect{8, 52, 168, 20}, ui::LabelFor{"ComboBox18"})),
      ComboBox18(form.add<ui::ComboBox>("ComboBox18", GroupBox16, "", ui::Rect{180, 50, 380, 24})),
      CheckBox27(form.add<ui::CheckBox>("CheckBox27", GroupBox16, "Фактическая масса отходов",
                                        ui::Rect{8, 84, 300, 20})),
      Label51(form.add<ui::Label>("Label51", GroupBox16, "Количество рабочих дней:",
                                  ui::Rect{2, 116, 564, 20}, ui::LabelFor{"Edit19"})),
      Edit19(form.add<ui::Edit>("Edit19", GroupBox16, "250", ui::Rect{8, 138, 120, 24})),
      Label54(form.add<ui::Label>("Label54", GroupBox16, "          Количество человек:",
                                  ui::Rect{2, 170, 564, 20}, ui::LabelFor{"Edit20"})),
      Edit20(form.add<ui::Edit>("Edit20", GroupBox16, "0", ui::Rect{8, 192, 120, 24})),
      Memo16(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo16", GroupBox16, "Добавленно:", ui::Rect{8, 228, 552, 212}),
          ui::kGrow))) {
  GroupBox16.setPopupMenu(&popup);
  // The group's switch has the label's caption.
  ComboBox18.setDeclaredName("Выбор вида деятельности");
}

}  // namespace sources
