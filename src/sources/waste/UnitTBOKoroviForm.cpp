/*
 * Creates the controls of the livestock group and binds them to the references of the struct.
 * GroupBox18 must come first, because every other control is added with it as parent; members are
 * initialised in the order the struct declares them, so that order matters too. Neither radio
 * button is checked here: EnableInputs selects the fresh one.
 */
#include "sources/waste/UnitTBOKorovi.h"

namespace sources {

// The mass edit sits over the blanks of its label, between "Количество:" and the unit.
TBOKoroviControls::TBOKoroviControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox18(ui::anchored(
          form.add<ui::GroupBox>("GroupBox18", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox17(form.add<ui::CheckBox>("CheckBox17", GroupBox18, "Животноводческий комплекс",
                                        ui::Rect{8, 16, 552, 20})),
      RadioButton5(form.add<ui::RadioButton>("RadioButton5", GroupBox18, "Свежий навоз",
                                             ui::Rect{8, 48, 200, 20})),
      RadioButton6(form.add<ui::RadioButton>("RadioButton6", GroupBox18, "Перепревший навоз",
                                             ui::Rect{216, 48, 240, 20})),
      Label57(form.add<ui::Label>("Label57", GroupBox18, "Навоз от:", ui::Rect{8, 84, 96, 20},
                                  ui::LabelFor{"ComboBox20"})),
      ComboBox20(form.add<ui::ComboBox>("ComboBox20", GroupBox18, "", ui::Rect{108, 82, 200, 24})),
      Label58(form.add<ui::Label>("Label58", GroupBox18, "Количество:                    т",
                                  ui::Rect{8, 116, 280, 20}, ui::LabelFor{"Edit22"})),
      Edit22(form.add<ui::Edit>("Edit22", GroupBox18, "0", ui::Rect{116, 114, 92, 24})),
      Memo12(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo12", GroupBox18, "Добавленно:", ui::Rect{8, 148, 552, 292}),
          ui::kGrow))) {
  // The group gets only the address of the caller's menu, so the menu must live as long as the
  // group can open it.
  GroupBox18.setPopupMenu(&popup);
}

}  // namespace sources
