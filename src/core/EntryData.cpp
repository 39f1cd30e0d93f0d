/*
 * Packs an amount vector into index-sorted cells, then unpacks, looks up or sums them; both ways
 * of building keep that order, which the binary search in at() needs.
 */
#include "core/EntryData.h"

#include <algorithm>
#include <bit>

#include "core/Number.h"

namespace core {

SparseAmounts::SparseAmounts(const SubstanceVector& dense) {
  std::size_t count = 0;
  // Counted first so that the cells are allocated once.
  for (const double v : dense) count += std::bit_cast<std::uint64_t>(v) != 0 ? 1 : 0;
  cells_.reserve(count);
  for (std::size_t i = 0; i < dense.size(); ++i) {
    if (std::bit_cast<std::uint64_t>(dense[i]) != 0) {
      cells_.push_back(Cell{static_cast<std::uint16_t>(i), dense[i]});
    }
  }
}

SparseAmounts SparseAmounts::fromCells(std::vector<Cell> cells) {
  SparseAmounts amounts;
  std::ranges::sort(cells, {}, &Cell::index);
  // Dropping indexes from SUBSTANCE_COUNT up lets dense() and addInto() index without a check.
  std::erase_if(cells, [](const Cell& c) {
    return c.index >= SUBSTANCE_COUNT || std::bit_cast<std::uint64_t>(c.value) == 0;
  });
  amounts.cells_ = std::move(cells);
  return amounts;
}

SubstanceVector SparseAmounts::dense() const {
  SubstanceVector v{};
  for (const Cell& c : cells_) v[c.index] = c.value;
  return v;
}

double SparseAmounts::at(std::size_t index) const {
  // With cells 3 and 7, asking for 5 lands on 7, so the result is 0.0.
  const auto found = std::ranges::lower_bound(cells_, index, {}, &Cell::index);
  return found != cells_.end() && found->index == index ? found->value : 0.0;
}

void SparseAmounts::addInto(SubstanceVector& sum) const {
  for (const Cell& c : cells_) sum[c.index] = (Ext(sum[c.index]) + c.value).toDouble();
}

}  // namespace core
