/*
 * Leads from a row of the fee's structure back to the payment window's grid it came from. spotOf()
 * maps the grid kind to a grid and its page index, and showSource() picks that page through
 * perform before it shows the row.
 */
#include "payment/FeeSource.h"

#include <algorithm>

namespace payment {

GridSpot spotOf(TForm4& form4, FeeGrid grid) {
  struct Spot {
    FeeGrid grid;
    ui::StringGrid* strings;
    ui::TabSheet* tab;
  };
  const auto spots = std::to_array<Spot>({
      {FeeGrid::Air, &form4.StringGrid1, &form4.TabSheet1},
      {FeeGrid::Water, &form4.StringGrid2, &form4.TabSheet2},
      {FeeGrid::Runoff, &form4.StringGrid4, &form4.TabSheet3},
      {FeeGrid::WasteYear, &form4.StringGrid3, &form4.TabSheet4},
      {FeeGrid::WasteHalfYear, &form4.StringGrid5, &form4.TabSheet4},
  });
  const auto* spot = std::ranges::find_if(spots, [grid](const Spot& s) { return s.grid == grid; });
  if (spot == spots.end()) return {};
  const std::vector<ui::TabSheet*> pages = form4.PageControl1.pages();
  const auto tab = std::ranges::find(pages, spot->tab);
  // The index is looked up among the current pages; -1 means the tab is not one of them.
  return {spot->strings, tab == pages.end() ? -1 : static_cast<int>(tab - pages.begin())};
}

ui::Outcome showSource(ui::Application& app, TForm4& form4, const StructureRow& row,
                       const std::function<ui::Outcome(const ui::Action&)>& perform) {
  const GridSpot spot = spotOf(form4, row.grid);
  // Without a grid, a page or a row, a default outcome is returned and no action is performed.
  if (spot.grid == nullptr || spot.tab < 0 || row.gridRow < 0) return {};
  ui::Outcome picked = perform(
      ui::Action{.kind = ui::ActionKind::Pick, .target = &form4.PageControl1, .index = spot.tab});
  if (!picked.accepted) return picked;
  // The pick may have relisted the grids (the window activated): the row is looked up
  // after it.
  if (row.gridRow < spot.grid->rowCount()) {
    app.showPlace(ui::Place{spot.grid, 0, row.gridRow});
  }
  // If the row has vanished, the page stays picked and its outcome is still returned.
  return picked;
}

}  // namespace payment
