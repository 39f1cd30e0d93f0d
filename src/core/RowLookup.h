#pragma once
// Finding the row of a fixed table that a list's item selects. A list's item index is an
// int, -1 while nothing is chosen; the tables are indexed from 0 by size_t.

#include <cstddef>
#include <stdexcept>

namespace core {

// Whether a list's index selects a row of a table of `count` rows (a change that selects
// nothing never indexes a table).
constexpr bool picks(int index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count;
}

// The row that a list's index selects, or nullptr while it selects none.
template <class Rows>
constexpr auto rowAt(const Rows& rows, int index) -> decltype(&rows[0]) {
  return picks(index, rows.size()) ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// The row of a selection that the module has already checked; an index that selects no
// row here is a fault of the module, never of the user's input.
template <class Rows>
constexpr auto selectedRow(const Rows& rows, int index) -> decltype(rows[0]) {
  if (!picks(index, rows.size())) throw std::out_of_range("a list index selects no table row");
  return rows[static_cast<std::size_t>(index)];
}

}  // namespace core
