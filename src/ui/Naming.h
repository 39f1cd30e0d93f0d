#pragma once
// The one name a person gives a control, used alike by the undo and redo items, the
// screen reader and whoever writes about the windows:
// - an edit or combo box by the label whose declaration names it, up to the label's colon
//   ("Количество" for "Количество:        т (куб.м)");
// - a check box, radio button, button, tab or captioned box by its caption;
// - a grid cell by its column's header and its row's substance ("ПДВ, Оксид азота");
// - a control without such text by the name its declaration gives it (a group by its
//   roster item or its medium, a group's log as "Журнал").
// Where controls of a window share a name, the first declared keeps it (or the one that
// the name says alone, the group of a medium named by its medium) and the others get their
// medium or tab added ("Отопление — отходы", "Коэффициент экоситуации — вода"); the
// controls inside a named group are told apart within their group, which names the place
// they are in.

#include <string>
#include <string_view>

#include "ui/Controls.h"

namespace ui {

// The control's name, told apart in its window; empty: the control has none.
std::string nameOf(const Control& control);

// The label whose declaration names the control; null: none does.
const Label* labelOf(const Control& control);

// The cell's name, told apart from the same column and substance in another grid of its
// window; a row without a substance is named by its number from 1.
std::string cellName(const StringGrid& grid, int col, int row);

// The named group the control is in (a group itself is in none); empty outside a group.
std::string placeOf(const Control& control);

// Whether a person types, picks or checks in a control of this kind: those must have a
// name.
bool isInput(Kind kind);

// "Неорганизованный сброс" as it reads inside a phrase: its first letter in lower case.
std::string lowerFirst(std::string_view text);

}  // namespace ui
