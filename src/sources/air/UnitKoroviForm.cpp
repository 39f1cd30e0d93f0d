/*
 * Builds the animal housing page, with the enabling check box, the list of kinds, the head count
 * and the memo of added entries, all placed inside GroupBox3. GroupBox3 has to remain declared
 * before the other members, since they are created with it as parent. The names passed to LabelFor
 * must match those given to ComboBox2 and Edit3.
 */
#include "sources/air/UnitKorovi.h"

namespace sources {

KoroviControls::KoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox3(ui::anchored(
          form.add<ui::GroupBox>("GroupBox3", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox2(form.add<ui::CheckBox>("CheckBox2", GroupBox3, "Наличие животных",
                                       ui::Rect{8, 16, 552, 20})),
      Label17(form.add<ui::Label>("Label17", GroupBox3, "Тип животного:", ui::Rect{16, 58, 136, 20},
                                  ui::LabelFor{"ComboBox2"})),
      ComboBox2(form.add<ui::ComboBox>("ComboBox2", GroupBox3, "", ui::Rect{160, 56, 200, 24})),
      Label8(form.add<ui::Label>("Label8", GroupBox3, "Количество:", ui::Rect{16, 98, 136, 20},
                                 ui::LabelFor{"Edit3"})),
      Edit3(form.add<ui::Edit>("Edit3", GroupBox3, "0", ui::Rect{160, 96, 120, 24})),
      Label9(form.add<ui::Label>("Label9", GroupBox3, "шт", ui::Rect{288, 98, 32, 20})),
      Memo3(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo3", GroupBox3, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  GroupBox3.setPopupMenu(&popup);
}

}  // namespace sources
