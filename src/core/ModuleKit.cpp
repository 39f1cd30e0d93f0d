/*
 * Reads an edit's amount; a failed conversion is rethrown with that edit recorded in it.
 */
#include "core/ModuleKit.h"

#include "core/Number.h"

namespace core {

double readAmount(const ui::Edit& edit) {
  try {
    return parseNumber(edit.text());
  } catch (ConversionError& error) {
    error.setPlace(ui::Place{.control = &edit});
    throw;
  }
}

}  // namespace core
