#pragma once
// The window of the user manual: the manual's page in a text browser (no web browser
// needed), its contents as a tree of the page's headings, back and forward through the
// places visited, and a find field.

#include <QAction>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QWidget>

namespace gui {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the page at the heading whose anchor is `topic` (empty: the page's top) and
  // raises the window. False, with nothing shown, when the page cannot be read.
  bool showTopic(const QString& page, const QString& topic);

  QTextBrowser& browser() const { return *browser_; }
  QTreeWidget& contents() const { return *contents_; }
  QLineEdit& findField() const { return *find_; }
  QAction& backAction() const { return *back_; }
  QAction& forwardAction() const { return *forward_; }
  // The anchor of the place shown, as the last link or call went to it.
  QString topic() const { return browser_->source().fragment(); }

  // The next place, or the one before, that holds the find field's text, from the
  // selection on and round the page's end; false when the page does not hold it.
  bool findNext(bool backward = false);

 private:
  void fillContents();
  // The item of the contents of the place shown, selected.
  void markContents();
  void goTo(QTreeWidgetItem* item);

  QTextBrowser* browser_;
  QTreeWidget* contents_;
  QLineEdit* find_;
  QAction* back_;
  QAction* forward_;
  QUrl page_;  // the page loaded, without its fragment
};

}  // namespace gui
