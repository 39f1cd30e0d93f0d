/*
 * Builds the controls for entering a fuel, its quantity and whether control is in place, and binds
 * them to the references TAvto works through. Members are initialised in the order the struct
 * declares them, so GroupBox22 must stay declared first: the others take it as their parent.
 */
#include "sources/mobile_water/UnitAvto.h"

namespace sources {

// Edit31 lies over the blanks of Label71, between the caption and the unit.
AvtoControls::AvtoControls(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
    : GroupBox22(ui::anchored(
          form.add<ui::GroupBox>("GroupBox22", panel, "", ui::Rect{0, 0, 568, 448}), ui::kGrow)),
      CheckBox22(form.add<ui::CheckBox>("CheckBox22", GroupBox22, "Передвижные источники",
                                        ui::Rect{8, 16, 552, 20})),
      Label76(form.add<ui::Label>("Label76", GroupBox22, "Вид топлива:", ui::Rect{16, 52, 120, 20},
                                  ui::LabelFor{"ComboBox23"})),
      ComboBox23(form.add<ui::ComboBox>("ComboBox23", GroupBox22, "", ui::Rect{140, 50, 320, 24})),
      Label71(form.add<ui::Label>("Label71", GroupBox22,
                                  "Количество:                     т (куб.м)",
                                  ui::Rect{16, 92, 292, 20}, ui::LabelFor{"Edit31"})),
      Edit31(form.add<ui::Edit>("Edit31", GroupBox22, "0", ui::Rect{124, 90, 72, 24})),
      CheckBox26(form.add<ui::CheckBox>("CheckBox26", GroupBox22, "Наличие контроля",
                                        ui::Rect{16, 132, 240, 20})),
      Memo15(core::entryLog(ui::anchored(
          form.add<ui::Memo>("Memo15", GroupBox22, "Добавленно:", ui::Rect{8, 296, 552, 144}),
          ui::kGrow))) {
  // Entries of this group can be added to a log, so it takes the menu that the single-entry groups
  // leave unused.
  GroupBox22.setPopupMenu(&popup);
  // The fivefold rate is only wording here: the fee is charged in the mobile-sources report, so a
  // changed rate there needs this text changed too.
  CheckBox26.setHint(
      "Контроль выбросов машин на этом топливе налажен: плата по нормативу; без контроля — "
      "в пятикратном размере");
}

}  // namespace sources
