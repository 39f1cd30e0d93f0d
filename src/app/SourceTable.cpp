#include "app/SourceTable.h"

#include <cstdlib>

#include "app/Contribution.h"
#include "core/Number.h"

namespace app {

// Each row's Into and "Добавить" against the class it names.
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, GROUP_BOX, SWITCH_BOX, MEDIUM, ITEM, ADDS, INTO, \
                      WHAT)                                                                        \
  static_assert(fits<sources::CLASS>(Into::INTO),                                                  \
                #CLASS ": what the roster adds into the totals does not match its vectors");       \
  static_assert(AddingEntries<sources::CLASS> == (ADDS),                                           \
                #CLASS ": the roster's \"Добавить\" does not match its AddEntry");                 \
  static_assert(Previewing<sources::CLASS> == (ADDS),                                              \
                #CLASS ": a group that keeps entries shows what is not added");
#include "app/Roster.def"

std::string groupName(ModuleId id) {
  const SourceRow& row = rowOf(id);
  const std::string medium(captionOf(row.medium));
  return row.item.empty() ? medium : medium + ": " + std::string(row.item);
}

ui::GroupBox& groupBoxOf(SourceGroups& g, ModuleId id) {
  switch (id) {
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, GROUP_BOX, ...) \
  case ModuleId::ID:                                              \
    return g.FIELD.GROUP_BOX;
#include "app/Roster.def"
  }
  std::abort();  // an id outside the roster: a cast gone wrong
}

ui::CheckBox& switchOf(SourceGroups& g, ModuleId id) {
  switch (id) {
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, GROUP_BOX, SWITCH_BOX, ...) \
  case ModuleId::ID:                                                          \
    return g.FIELD.SWITCH_BOX;
#include "app/Roster.def"
  }
  std::abort();
}

// A module's vectors are mostly zeros: a zero leaves the total's cell as it stands
// (a total is never -0, being +0 or a checked sum), so only the other cells go through
// the checked sum.
void addCells(core::SubstanceVector& total, const core::SubstanceVector& a) {
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    if (a[i] == 0) continue;
    total[i] = (core::Ext(total[i]) + a[i]).toDouble();
  }
}

void addCells(core::SubstanceVector& total, const core::SubstanceVector& a,
              const core::SubstanceVector& b) {
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    if (a[i] == 0 && b[i] == 0) continue;
    total[i] = (core::Ext(total[i]) + a[i] + b[i]).toDouble();
  }
}

}  // namespace app
