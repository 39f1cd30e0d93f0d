#pragma once
// Whether two controls of one declaration (the same window of two programs, one replacing
// the other after an undo) show the same: what a view of either would put on screen. A
// view rebinds to the new program's controls and shows again only those that differ.

#include "ui/Control.h"

namespace ui {

// Same kind and name assumed; compares the text, the enabled and shown state and the
// state of the kind (ticks, items and choice, a log's lines, entries and selection, a
// grid's cells and marks, the active tab, the folder).
bool sameState(const Control& a, const Control& b);

}  // namespace ui
