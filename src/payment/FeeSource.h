#pragma once
// From a row of the fee's structure to the row of the payment window it was listed in.

#include <functional>
#include <string>

#include "payment/FeeStructure.h"
#include "payment/Unit4.h"

namespace payment {

// The grid of the payment window and the index of its tab; null for mobile sources.
struct GridSpot {
  ui::StringGrid* grid = nullptr;
  int tab = -1;
};
GridSpot spotOf(TForm4& form4, FeeGrid grid);

// What a click on a row says when the payment window lists its substance no more.
inline std::string RowGone(const std::string& substance) {
  return "В окне платы больше нет строки «" + substance + "»";
}

// Shows the user the grid row that `row` came from, as the user would reach it, each step
// through `perform` (the checked entry point, or a route to it): a closed payment window
// activated (navigation: the grids listed anew), its tab picked; then the row, found again
// by its substance and its occurrence, is pointed at. Nothing is done for a fuel; a
// refused action, or a row no longer listed, is returned refused.
ui::Outcome showSource(ui::Application& app, TForm4& form4, const StructureRow& row,
                       const std::function<ui::Outcome(const ui::Action&)>& perform);

}  // namespace payment
