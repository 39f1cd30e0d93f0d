#pragma once
// The source modules and their group boxes' controls, as the roster (app/Roster.def)
// lists them; the headers are those of every unit that the sources' libraries build.

#include <memory>

#include "sources/air/Units.h"
#include "sources/mobile_water/Units.h"
#include "sources/waste/Units.h"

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
