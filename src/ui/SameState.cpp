/*
 * Compares two controls from the cheapest test to the dearest: the state common to all kinds
 * first, then what the kind adds, stopping at the first difference. Nothing is changed in either
 * control.
 */
#include "ui/SameState.h"

#include <algorithm>

#include "ui/Controls.h"

namespace ui {

namespace {

// The cast is unchecked: `c` must really be a `C`, which the switch on kind() in sameKind ensures.
template <class C>
const C& as(const Control& c) {
  return static_cast<const C&>(c);
}

bool sameLog(const Memo& a, const Memo& b) {
  // Equal counts must come first: the loops below take their bounds from `a` and index `b` with
  // them.
  if (a.selectedEntry() != b.selectedEntry() || a.markedEntry() != b.markedEntry() ||
      a.keepsEntries() != b.keepsEntries() || a.entryCount() != b.entryCount() ||
      a.lineCount() != b.lineCount() || a.pending() != b.pending()) {
    return false;
  }
  // From the last line up: an undo changes a log at its end, mostly.
  for (std::size_t i = a.lineCount(); i > 0; --i) {
    if (a.line(i - 1) != b.line(i - 1)) return false;
  }
  // Entries count from 1. Equal lines can still be divided into entries differently, so the ranges
  // are compared too.
  for (int k = 1; k <= a.entryCount(); ++k) {
    if (a.entryLines(k) != b.entryLines(k)) return false;
  }
  return true;
}

bool sameGrid(const StringGrid& a, const StringGrid& b) {
  if (a.colCount() != b.colCount() || a.rowCount() != b.rowCount()) return false;
  for (int col = 0; col < a.colCount(); ++col) {
    // The rows below the last one written read as empty in both.
    const int rows = std::max(a.rowsHeld(col), b.rowsHeld(col));
    for (int row = 0; row < rows; ++row) {
      if (a.cell(col, row) != b.cell(col, row)) return false;
    }
    // Marks are checked over the full row count, not just the rows held.
    for (int row = 0; row < a.rowCount(); ++row) {
      if (a.mark(col, row) != b.mark(col, row)) return false;
    }
  }
  return true;
}

bool sameKind(const Control& a, const Control& b) {
  switch (a.kind()) {
    case Kind::CheckBox:
      return as<CheckBox>(a).checked() == as<CheckBox>(b).checked();
    case Kind::RadioButton:
      return as<RadioButton>(a).checked() == as<RadioButton>(b).checked();
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::DriveList:
      return as<ItemList>(a).itemIndex() == as<ItemList>(b).itemIndex() &&
             as<ItemList>(a).items() == as<ItemList>(b).items();
    case Kind::Memo:
      return sameLog(as<Memo>(a), as<Memo>(b));
    case Kind::StringGrid:
      return sameGrid(as<StringGrid>(a), as<StringGrid>(b));
    case Kind::PageControl:
      return as<PageControl>(a).activePageIndex() == as<PageControl>(b).activePageIndex();
    case Kind::FolderList:
      return as<FolderList>(a).folder() == as<FolderList>(b).folder() &&
             as<FolderList>(a).root() == as<FolderList>(b).root();
    // Other kinds add nothing to what sameState has already compared.
    default:
      return true;
  }
}

}  // namespace

bool sameState(const Control& a, const Control& b) {
  // The kinds must be compared before sameKind runs, since it casts `b` by the kind of `a`.
  return a.kind() == b.kind() && a.text() == b.text() && a.enabled() == b.enabled() &&
         a.visible() == b.visible() && sameKind(a, b);
}

}  // namespace ui
