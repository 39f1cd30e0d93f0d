#pragma once
// The question where an output of the program goes: the save dialog with its filter and
// suffix, opening on a proposed name.

#include <QString>
#include <QWidget>

namespace gui {

// The path the user chose, or empty when the dialog was cancelled.
QString askSavePath(QWidget* parent, const QString& caption, const QString& filter,
                    const QString& suffix, const QString& proposed);

}  // namespace gui
