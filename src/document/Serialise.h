#pragma once
// A user action as the line of a document. What the line says is taken before the action
// runs, while its list, cell and row name stand as the user saw them; the text itself is
// made only when a document, a recovery journal or a replay reads it.

#include <optional>
#include <string>

#include "ui/Application.h"

namespace document {

// What a line says: names and texts copied from the action and its control, so that it
// outlives the program the action ran in (an undo replaces that program).
struct Said {
  ui::ActionKind kind = ui::ActionKind::Click;
  std::string form;     // the window
  std::string control;  // in that window; an entry's group box; empty: the window itself
  std::string text;     // typed, the popup's item, the chosen item's text
  std::string rowName;  // a limit cell: its row's name; empty: the row by its number
  int number = -1;      // the item by number (-1: by its text), the entry, the row
  int col = -1;
  int occurrence = 0;  // a limit cell: the K-th row of that name, from 1
};

// `select` names the item by its quoted text, or `#N` where the text is not unique in its
// list or starts with #; a cell of a limit column whose row has a name in column 0 is
// written by that name (`#K` for the K-th row of that name, from 1), so that a rate file
// that shifts the rows never moves a limit onto another substance. Nothing for an action
// that only a dialog's own steps perform (a folder highlighted).
std::optional<Said> said(const ui::Action& action);
std::string lineOf(const Said& said);

// The control's name as a line names it: Form.Name.
std::string fullName(const ui::Control& control);

}  // namespace document
