#pragma once
// The 23 source modules and their group boxes' controls, as the roster (app/Roster.def)
// lists them.

#include <memory>

#include "sources/air/UnitAZS.h"
#include "sources/air/UnitAkkumulator.h"
#include "sources/air/UnitDerevo.h"
#include "sources/air/UnitDizel.h"
#include "sources/air/UnitHleb.h"
#include "sources/air/UnitKorovi.h"
#include "sources/air/UnitKraska.h"
#include "sources/air/UnitMaterial.h"
#include "sources/air/UnitMetall.h"
#include "sources/air/UnitSvarka.h"
#include "sources/air/UnitToplivo.h"
#include "sources/air/UnitZerno.h"
#include "sources/mobile_water/UnitAvto.h"
#include "sources/mobile_water/UnitSbros.h"
#include "sources/mobile_water/UnitVoda.h"
#include "sources/waste/UnitTBOAvto.h"
#include "sources/waste/UnitTBODerevo.h"
#include "sources/waste/UnitTBOKorovi.h"
#include "sources/waste/UnitTBOLamp.h"
#include "sources/waste/UnitTBOStrMaterial.h"
#include "sources/waste/UnitTBOSvarka.h"
#include "sources/waste/UnitTBOToplivo.h"
#include "sources/waste/UnitTBOVid.h"

namespace app {

// The group boxes of Panel1, as the window's form file declares them, in the roster's
// order.
struct SourceGroups {
  SourceGroups(ui::Form& form, ui::Control& panel, ui::PopupMenu& popup)
      : place_{form, panel, popup} {}

 private:
  // Where each group's controls go; declared first, so that it is set before them.
  struct Place {
    ui::Form& form;
    ui::Control& panel;
    ui::PopupMenu& popup;
  } place_;

 public:
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, ...) \
  sources::CONTROLS FIELD{place_.form, place_.panel, place_.popup};
#include "app/Roster.def"
};

// One instance of each source class, created by FormCreate and kept to the end.
struct Modules {
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, ...) std::unique_ptr<sources::CLASS> FIELD;
#include "app/Roster.def"
};

}  // namespace app
