#pragma once
// The keys of the document's undo and redo belong to the document in every window of the
// program: an edit there (a cell's editor too) neither takes them for its own undo of
// typed letters nor offers that undo in its context menu, which would disagree with the
// document's.

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QWidget>

namespace gui {

// The edit's standard context menu without the edit's own undo and redo, deleted when
// it closes.
QMenu* editMenu(QLineEdit& edit);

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

  QList<QKeySequence> keys_;
};

}  // namespace gui
