// The payment window's limits: kept by substance, filled by the limit boxes, and marked
// where the second one lies below the first.
#include "payment/Unit4Limits.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "payment/Format.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The limit columns: those after the names that the user types into.
bool limitColumn(const ui::StringGrid& grid, int col) {
  return col > 0 && !grid.readOnly(col);
}

}  // namespace

KeptLimits::Key KeptLimits::keyOf(const ui::StringGrid& grid, int col, int row) {
  const std::string& name = grid.cell(0, row);
  int occurrence = 0;
  for (int r = 0; r <= row; ++r) {
    if (grid.cell(0, r) == name) ++occurrence;
  }
  return {grid.name(), col, name, occurrence};
}

std::string_view KeptLimits::textOf(const KeyView& key) const {
  if (const auto kept = texts_.find(key); kept != texts_.end()) return kept->second;
  return zeroed_.contains({std::string(std::get<0>(key)), std::get<1>(key)}) ? "0" : "";
}

void KeptLimits::keep(const ui::StringGrid& grid, int col, int row) {
  if (!limitColumn(grid, col) || grid.cell(0, row).empty()) return;
  texts_[keyOf(grid, col, row)] = grid.cell(col, row);
}

void KeptLimits::fill(ui::StringGrid& grid, int col, bool checked) {
  std::erase_if(texts_, [&grid, col](const auto& kept) {
    return std::get<0>(kept.first) == grid.name() && std::get<1>(kept.first) == col;
  });
  if (checked) {
    zeroed_.insert({grid.name(), col});
  } else {
    zeroed_.erase({grid.name(), col});
  }
  for (int row = 0; row < grid.rowsHeld(0); ++row) {
    if (!grid.cell(0, row).empty()) grid.setCell(col, row, checked ? "0" : "");
  }
}

void KeptLimits::restore(ui::StringGrid& grid) const {
  // Occurrences of each name so far, the names viewed in the grid's column 0, which the
  // restoring leaves as it is.
  std::unordered_map<std::string_view, int> seen;
  for (int row = 0; row < grid.rowsHeld(0); ++row) {
    const std::string& name = grid.cell(0, row);
    if (name.empty()) continue;
    const int occurrence = ++seen[name];
    for (int col = 1; col < grid.colCount(); ++col) {
      if (!limitColumn(grid, col)) continue;
      grid.setCell(col, row, textOf({grid.name(), col, name, occurrence}));
    }
  }
}

namespace {

// The limit check boxes above the grid columns: each fills or empties the columns `first`
// to `last` of its grid.
struct LimitBox {
  std::string_view box;
  std::string_view grid;
  int first;
  int last;
};
constexpr auto kLimitBoxes = std::to_array<LimitBox>({
    {"CheckBox2", "StringGrid1", 1, 1},   // ПДВ
    {"CheckBox3", "StringGrid1", 2, 2},   // ВСВ
    {"CheckBox4", "StringGrid2", 1, 1},   // ПДС
    {"CheckBox5", "StringGrid2", 2, 2},   // ВСС
    {"CheckBox9", "StringGrid4", 1, 1},   // ПДС
    {"CheckBox10", "StringGrid4", 2, 2},  // ВСС
    {"CheckBox6", "StringGrid3", 1, 1},   // the yearly placement limit
    {"CheckBox1", "StringGrid5", 1, 2},   // both half-years
});
static_assert(kLimitBoxes.size() == 8);

// The grids charged in three tiers, whose limits of column 2 (ВСВ, ВСС) below those of
// column 1 (ПДВ, ПДС) charge the part between them over the limit: the hint of such a row.
struct TieredGrid {
  std::string_view grid;
  std::string_view doubtful;
  bool air;  // rounded to the air report's decimals
};
constexpr auto kTieredGrids = std::to_array<TieredGrid>({
    {"StringGrid1", texts::kAirLimitsDoubtful, true},
    {"StringGrid2", texts::kDischargeLimitsDoubtful, false},
    {"StringGrid4", texts::kDischargeLimitsDoubtful, false},
});
static_assert(kTieredGrids.size() == 3);

template <class T>
T& named(const ui::Form& form, std::string_view name) {
  return static_cast<T&>(*form.find(std::string(name)));
}

}  // namespace

void TForm4::bindLimits() {
  for (const LimitBox& b : kLimitBoxes) {
    auto& box = named<ui::CheckBox>(form, b.box);
    auto& grid = named<ui::StringGrid>(form, b.grid);
    box.OnClick = [this, &box, &grid, b] {
      for (int col = b.first; col <= b.last; ++col) kept_.fill(grid, col, box.checked());
      markDoubtful(grid, 0, grid.rowCount());
    };
  }
  for (ui::StringGrid* g : {&StringGrid1, &StringGrid2, &StringGrid4, &StringGrid3, &StringGrid5}) {
    g->OnSetEditText = [this, g](int col, int row) {
      kept_.keep(*g, col, row);
      markDoubtful(*g, row, row + 1);
    };
  }
}

void TForm4::markDoubtful(ui::StringGrid& grid, int firstRow, int endRow) {
  const auto* t = std::ranges::find(kTieredGrids, grid.name(), &TieredGrid::grid);
  if (t == kTieredGrids.end()) return;
  // A row without a name has no limits, and the activation that listed the grid emptied
  // its marks: most of a grid's hundred rows, all those past the names held.
  for (int row = firstRow; row < std::min(endRow, grid.rowsHeld(0)); ++row) {
    if (grid.cell(0, row).empty()) continue;
    const std::string_view why = doubtful(grid, row, t->air) ? t->doubtful : std::string_view();
    for (int col = 1; col <= 2; ++col) grid.setMark(col, row, why);
  }
}

bool TForm4::doubtful(const ui::StringGrid& grid, int row, bool air) const {
  // The same text is the same limit, neither below the other: so are most rows, both
  // limits empty or both "0" from the boxes.
  if (grid.cell(1, row) == grid.cell(2, row)) return false;
  const auto r = static_cast<std::size_t>(row);
  const std::uint8_t d = air && r < airDecimals_.size() ? airDecimals_[r] : kDecimals;
  try {
    // An empty cell counts as 0, so that a ПДВ typed beside an empty ВСВ is marked.
    return roundedTo(limit(grid, 2, row), d) < roundedTo(limit(grid, 1, row), d);
  } catch (const ui::UserError&) {
    return false;  // not a number: the report's conversion error tells it
  }
}

}  // namespace payment
