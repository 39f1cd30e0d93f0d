/*
 * Names a group's log and reads typed amounts.
 */
#include "core/ModuleKit.h"

#include "core/Number.h"

namespace core {

ui::Memo& entryLog(ui::Memo& log) {
  log.setDeclaredName("Журнал");
  return log;
}

double readAmount(const ui::Edit& edit) {
  try {
    return parseNumber(edit.text());
  } catch (ConversionError& error) {
    // Caught by reference, so the bare throw passes on this place too.
    error.setPlace(ui::Place{.control = &edit});
    throw;
  }
}

}  // namespace core
