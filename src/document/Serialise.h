#pragma once
// A user action as the line of a document, written before the action runs, while its
// list, cell and row name stand as the user saw them.

#include <optional>
#include <string>

#include "ui/Application.h"

namespace document {

// `select` names the item by its quoted text, or `#N` where the text is not unique in its
// list or starts with #; a cell of a limit column whose row has a name in column 0 is
// written by that name (`#K` for the K-th row of that name, from 1), so that a rate file
// that shifts the rows never moves a limit onto another substance. Nothing for an action
// that only a dialog's own steps perform (a folder highlighted).
std::optional<std::string> serialise(const ui::Action& action);

// The control's name as a line names it: Form.Name.
std::string fullName(const ui::Control& control);

}  // namespace document
