#pragma once
// From a row of the fee's structure to the row of the payment window it was listed in.

#include <functional>

#include "payment/FeeStructure.h"
#include "payment/Unit4.h"

namespace payment {

// The grid of the payment window and the index of its tab; null for mobile sources.
struct GridSpot {
  ui::StringGrid* grid = nullptr;
  int tab = -1;
};
GridSpot spotOf(TForm4& form4, FeeGrid grid);

// Shows the user the grid row that `row` came from, as the user would reach it: the pick
// of its tab goes through `perform` (the checked entry point, or a route to it), then the
// row is pointed at. Nothing is done for a fuel; a refused pick (the payment window not
// on show) is returned.
ui::Outcome showSource(ui::Application& app, TForm4& form4, const StructureRow& row,
                       const std::function<ui::Outcome(const ui::Action&)>& perform);

}  // namespace payment
