#include "sources/air/UnitKorovi.h"

namespace sources {

KoroviControls::KoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox3(form.add<ui::GroupBox>("GroupBox3", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox2(form.add<ui::CheckBox>("CheckBox2", GroupBox3, "Наличие животных",
                                       ui::Rect{8, 16, 552, 20})),
      Memo3(form.add<ui::Memo>("Memo3", GroupBox3, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox3.setPopupMenu(&popup);
}

}  // namespace sources
