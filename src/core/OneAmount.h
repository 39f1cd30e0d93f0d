#pragma once
// The input of a group whose one entry is one typed amount, with nothing to choose:
// bread, grain, coal slag, spent lamps, construction waste. The module keeps Amount,
// Current and its formula; this keeps the edit and the captions switched with it.

#include <initializer_list>
#include <vector>

#include "core/ModuleKit.h"
#include "ui/Controls.h"

namespace core {

class OneAmount {
 public:
  OneAmount(ui::Edit& edit, std::initializer_list<ui::Control*> captions)
      : edit_(edit), captions_(captions) {}

  // The captions and the edit enabled or disabled together; the text stays.
  void enable(bool on);

  // The edit back to "0", so that a calculation run counts nothing here.
  void clear() { edit_.setText("0"); }

  // The amount as typed (the conversion error otherwise).
  double read() const { return readAmount(edit_); }

  // Amount and Current of the module, for the dumps.
  static void describe(FieldSink& out, double amount, const SubstanceVector& current);

 private:
  ui::Edit& edit_;
  std::vector<ui::Control*> captions_;
};

}  // namespace core
