#pragma once
// The keys of the document's undo and redo belong to the document in every window of the
// program: an edit there (a cell's editor too) neither takes them for its own undo of
// typed letters nor offers that undo in its context menu, which would disagree with the
// document's.

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QWidget>

namespace gui {

class EditKeys : public QObject {
 public:
  // keys: the shortcuts of the document's undo and redo. Watches the whole application.
  explicit EditKeys(QList<QKeySequence> keys);
  ~EditKeys() override;
  EditKeys(const EditKeys&) = delete;
  EditKeys& operator=(const EditKeys&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool isDocumentKey(const QEvent* event) const;
  // An edit of one of the program's windows (a cell's editor too).
  static bool inProgramWindow(const QWidget& edit);
  // The edit's own undo and redo in its standard context menu.
  static bool isUndoItem(const QAction& item);

  QList<QKeySequence> keys_;
};

}  // namespace gui
