/*
 * Switches the captions and edit through one flag, and hands the dumps values that the module
 * itself keeps.
 */
#include "core/OneAmount.h"

namespace core {

void OneAmount::enable(bool on) {
  for (ui::Control* caption : captions_) caption->setEnabled(on);
  edit_.setEnabled(on);
}

void OneAmount::describe(FieldSink& out, double amount, const SubstanceVector& current) {
  out.number("Amount", amount);
  out.vector("Current", current);
}

}  // namespace core
