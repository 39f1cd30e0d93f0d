/*
 * Leads from a row of the fee's structure to the grid row in the payment window that it came from.
 * spotOf finds the grid and its tab; showSource then activates the window if needed, picks the tab
 * and shows the cell, stopping at the first action that is not accepted. The row is found again by
 * name and occurrence, since its number may change on activation.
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
  // Both waste grids lie on TabSheet4, so the tab alone does not tell them apart.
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

namespace {

// The K-th row (from 1) of the grid whose column 0 holds `name`; -1: none.
int rowOf(const ui::StringGrid& grid, const std::string& name, int occurrence) {
  int seen = 0;
  for (int r = 0; r < grid.rowCount(); ++r) {
    if (grid.cell(0, r) == name && ++seen == occurrence) return r;
  }
  return -1;
}

// Which of the rows of that name the row is, from 1.
int occurrenceOf(const ui::StringGrid& grid, const std::string& name, int row) {
  int seen = 0;
  // With the names A, B, A, row 2 gives occurrence 2, which rowOf later turns back into a row.
  for (int r = 0; r <= row && r < grid.rowCount(); ++r) {
    if (grid.cell(0, r) == name) ++seen;
  }
  // If the name was not met up to that row, the first occurrence is asked for.
  return std::max(seen, 1);
}

}  // namespace

ui::Outcome showSource(ui::Application& app, TForm4& form4, const StructureRow& row,
                       const std::function<ui::Outcome(const ui::Action&)>& perform) {
  const GridSpot spot = spotOf(form4, row.grid);
  // Without a grid, a tab or a grid row, as for fuels, no action is performed.
  if (spot.grid == nullptr || spot.tab < 0 || row.gridRow < 0) return {};
  // The row by its substance: the window's activation lists the grids anew.
  const int occurrence = occurrenceOf(*spot.grid, row.substance, row.gridRow);
  if (!form4.form.shown()) {
    ui::Outcome shown = perform(ui::Action{.kind = ui::ActionKind::Activate, .form = &form4.form});
    if (!shown.accepted) return shown;
  }
  ui::Outcome picked = perform(
      ui::Action{.kind = ui::ActionKind::Pick, .target = &form4.PageControl1, .index = spot.tab});
  if (!picked.accepted) return picked;
  // Searched only after both actions, when the grid holds its new list; fewer rows of that name
  // than before end in a refusal.
  const int now = rowOf(*spot.grid, row.substance, occurrence);
  if (now < 0) return ui::Outcome::refused(RowGone(row.substance));
  app.showPlace(ui::Place{spot.grid, 0, now});
  return picked;
}

}  // namespace payment
