#include "gui/EditKeys.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "gui/FormView.h"

namespace gui {

EditKeys::EditKeys(QList<QKeySequence> keys) : keys_(std::move(keys)) {
  qApp->installEventFilter(this);
}

EditKeys::~EditKeys() {
  qApp->removeEventFilter(this);
}

bool EditKeys::isDocumentKey(const QEvent* event) const {
  const auto* key = static_cast<const QKeyEvent*>(event);
  const QKeySequence pressed(key->keyCombination());
  return keys_.contains(pressed);
}

bool EditKeys::inProgramWindow(const QWidget& edit) {
  // Fields of Qt's own dialogs, such as the file name of the file dialog, keep their undo.
  for (const QWidget* up = edit.parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (dynamic_cast<const FormView*>(up) != nullptr) return true;
  }
  return false;
}

namespace {

// The edit's own undo or redo in its standard context menu.
bool isUndoItem(const QAction& item) {
  // Qt names the items in later versions; before, they are known by their captions, in
  // Qt's own translation. The keys they show are no help: Qt leaves out a key that a
  // shortcut of the program holds.
  const QString name = item.objectName();
  if (name == QLatin1String("edit-undo") || name == QLatin1String("edit-redo")) return true;
  const QString caption = item.text().section(QLatin1Char('\t'), 0, 0);
  return caption == QCoreApplication::translate("QLineEdit", "&Undo") ||
         caption == QCoreApplication::translate("QLineEdit", "&Redo");
}

}  // namespace

QMenu* editMenu(QLineEdit& edit) {
  QMenu* menu = edit.createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions) {
    if (isUndoItem(*action)) menu->removeAction(action);
  }
  // The separator that followed undo and redo no longer separates anything.
  if (!menu->actions().isEmpty() && menu->actions().front()->isSeparator()) {
    menu->removeAction(menu->actions().front());
  }
  return menu;
}

bool EditKeys::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the program passes here: the cheap test first.
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::ContextMenu) {
    return false;
  }
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit == nullptr || !inProgramWindow(*edit)) return false;
  switch (type) {
    case QEvent::ShortcutOverride:
      // Not taken by the edit: the key goes on to the document's shortcut.
      if (!isDocumentKey(event)) return false;
      event->ignore();
      return true;
    case QEvent::KeyPress:
      // While there is nothing to undo the shortcut is off; the edit still must not undo.
      return isDocumentKey(event);
    case QEvent::ContextMenu:
      // An edit with a menu of its own builds it from editMenu.
      if (edit->contextMenuPolicy() == Qt::CustomContextMenu) return false;
      editMenu(*edit)->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

}  // namespace gui
