#pragma once
// "Примечание…" of a group's entries: the user names the entry selected in the log.

#include <QWidget>

#include "gui/FormView.h"

namespace gui {

// Asks for the note of the entry selected in the log of the group around `host`,
// starting from the note it has, and performs it as one action; nothing on "Отмена".
void askNote(QWidget* parent, FormView& view, ui::Control& host);

}  // namespace gui
