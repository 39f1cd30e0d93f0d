#include "sources/waste/UnitTBODerevo.h"

namespace sources {

// Each amount label has a row of its own, its edit below it: the captions change with the
// kind and the mode, and the longest runs to nearly the width of the group.
TBODerevoControls::TBODerevoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox17(ui::anchored(
          form.add<ui::GroupBox>("GroupBox17", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox16(form.add<ui::CheckBox>("CheckBox16", GroupBox17, "Деревообработка",
                                        ui::Rect{8, 16, 552, 20})),
      Label55(form.add<ui::Label>("Label55", GroupBox17, "Отходы от:", ui::Rect{8, 52, 104, 20},
                                  ui::LabelFor{"ComboBox19"})),
      ComboBox19(form.add<ui::ComboBox>("ComboBox19", GroupBox17, "", ui::Rect{116, 50, 300, 24})),
      CheckBox32(form.add<ui::CheckBox>("CheckBox32", GroupBox17, "Фактическая масса отходов",
                                        ui::Rect{8, 84, 300, 20})),
      Label56(form.add<ui::Label>(
          "Label56", GroupBox17,
          "                    Количество сырья:                    куб.м  за I-е полугодие",
          ui::Rect{2, 116, 564, 20}, ui::LabelFor{"Edit21"})),
      Edit21(form.add<ui::Edit>("Edit21", GroupBox17, "0", ui::Rect{8, 138, 120, 24})),
      Label52(form.add<ui::Label>(
          "Label52", GroupBox17,
          "                    Количество сырья:                    тонн   за II-е полугодие",
          ui::Rect{2, 170, 564, 20}, ui::LabelFor{"Edit26"})),
      Edit26(form.add<ui::Edit>("Edit26", GroupBox17, "0", ui::Rect{8, 192, 120, 24})),
      Memo11(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo11", GroupBox17, "Добавленно:", ui::Rect{8, 228, 552, 212}),
          ui::kGrow))) {
  GroupBox17.setPopupMenu(&popup);
  // The labels change with the mode; the half-year tells the two edits apart.
  Edit21.setDeclaredName("Количество за I-е полугодие");
  Edit26.setDeclaredName("Количество за II-е полугодие");
}

}  // namespace sources
