#include "sources/air/UnitHleb.h"

namespace sources {

HlebControls::HlebControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox1(form.add<ui::GroupBox>("GroupBox1", panel, "", ui::Rect{0, 0, 568, 448})),
      CheckBox1(form.add<ui::CheckBox>("CheckBox1", GroupBox1, "Наличие хлебобулочных изделий",
                                       ui::Rect{8, 16, 552, 20})) {
  (void)popup;
}

}  // namespace sources
