#include "sources/waste/UnitTBOKorovi.h"

namespace sources {

TBOKoroviControls::TBOKoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox18(form.add<ui::GroupBox>("GroupBox18", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox17(form.add<ui::CheckBox>("CheckBox17", GroupBox18, "Животноводческий комплекс",
                                        ui::Rect{8, 16, 552, 20})),
      Memo12(form.add<ui::Memo>("Memo12", GroupBox18, "Добавленно:", ui::Rect{8, 296, 552, 144})) {
  GroupBox18.setPopupMenu(&popup);
}

}  // namespace sources
