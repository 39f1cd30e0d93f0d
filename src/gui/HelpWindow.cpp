/*
 * Shows one HTML page in a text browser beside a tree of its headings. A call for a topic loads
 * the page if it is new, and the tree is then built from the loaded document. After that a choice
 * in the tree, a link and the history buttons all change the browser's source, and that change
 * moves the mark in the tree. The URL fragment is the shared key: it names the place shown and is
 * stored in each tree item.
 */
#include "gui/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <vector>

#include "gui/Look.h"

namespace gui {

// The browser, tree and find field start without a parent; the splitter and the toolbar adopt
// them, and the layout brings both under this window, which then deletes them.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      browser_(new QTextBrowser),
      contents_(new QTreeWidget),
      find_(new QLineEdit) {
  setWindowTitle(QStringLiteral("Руководство пользователя"));
  setObjectName(QStringLiteral("HelpWindow"));
  closeOnEscape(*this);
  // A page read, never edited: no undo stack of the pages shown.
  browser_->document()->setUndoRedoEnabled(false);
  auto* tools = new QToolBar;
  back_ = tools->addAction(QStringLiteral("Назад"), browser_, &QTextBrowser::backward);
  back_->setShortcut(QKeySequence::Back);
  // Nothing has been visited yet; the browser's availability signals below switch both history
  // actions on and off.
  back_->setEnabled(false);
  forward_ = tools->addAction(QStringLiteral("Вперед"), browser_, &QTextBrowser::forward);
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setEnabled(false);
  QObject::connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  tools->addSeparator();
  auto* findLabel = new QLabel(QStringLiteral("&Найти:"));
  findLabel->setBuddy(find_);
  tools->addWidget(findLabel);
  find_->setClearButtonEnabled(true);
  find_->setAccessibleName(QStringLiteral("Найти"));
  find_->setMaximumWidth(320);
  tools->addWidget(find_);
  QAction* next = tools->addAction(QStringLiteral("Далее"), this, [this] { findNext(false); });
  next->setShortcut(QKeySequence::FindNext);
  QAction* previous = tools->addAction(QStringLiteral("Ранее"), this, [this] { findNext(true); });
  previous->setShortcut(QKeySequence::FindPrevious);
  QObject::connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(false); });
  auto* focusFind = new QAction(this);
  focusFind->setShortcut(QKeySequence::Find);
  QObject::connect(focusFind, &QAction::triggered, this, [this] {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
  });
  // This action sits in no menu or toolbar, so its shortcut works only once the window itself
  // holds it.
  addAction(focusFind);

  contents_->setHeaderLabel(QStringLiteral("Содержание"));
  contents_->setAccessibleName(QStringLiteral("Содержание"));
  browser_->setAccessibleName(QStringLiteral("Руководство пользователя"));
  contents_->header()->setStretchLastSection(true);
  // Activation serves the keyboard, the click signal a plain mouse click, which does not activate
  // an item on every platform.
  QObject::connect(contents_, &QTreeWidget::itemActivated, this,
                   [this](QTreeWidgetItem* item) { goTo(item); });
  QObject::connect(contents_, &QTreeWidget::itemClicked, this,
                   [this](QTreeWidgetItem* item) { goTo(item); });
  browser_->setOpenExternalLinks(true);
  // The contents follow the place shown, however the reader got there.
  QObject::connect(browser_, &QTextBrowser::sourceChanged, this, [this] { markContents(); });

  auto* split = new QSplitter;
  split->addWidget(contents_);
  split->addWidget(browser_);
  split->setStretchFactor(1, 3);
  // The two widths add up to the 1000 pixels the window opens with; the stretch on index 1 gives
  // later growth to the browser.
  split->setSizes({260, 740});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tools);
  layout->addWidget(split, 1);
  resize(1000, 700);
}

bool HelpWindow::showTopic(const QString& page, const QString& topic) {
  // Checked before anything changes, so a failed call leaves the page and tree as they were.
  if (!QFileInfo(page).isReadable()) return false;
  const QUrl url = QUrl::fromLocalFile(page);
  QUrl at = url;
  if (!topic.isEmpty()) at.setFragment(topic);
  // Compared without the fragment, so another topic of the loaded page moves the view and keeps
  // the tree.
  if (url != page_) {
    page_ = url;
    browser_->setSource(at);
    fillContents();
    // The source change was signalled while the tree still held the earlier page's items, so the
    // mark is set again now.
    markContents();
  } else if (browser_->source() != at) {
    browser_->setSource(at);
  } else if (!topic.isEmpty()) {
    // The source is already this place, but the reader may have scrolled away from it.
    browser_->scrollToAnchor(topic);
  }
  show();
  raise();
  activateWindow();
  return true;
}

void HelpWindow::fillContents() {
  contents_->clear();
  // The page's headings h2 and h3 with their anchors, the h3 under the h2 before them.
  QTreeWidgetItem* chapter = nullptr;
  for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
    const int level = block.blockFormat().headingLevel();
    if (level != 2 && level != 3) continue;
    QString anchor;
    for (auto part = block.begin(); !part.atEnd() && anchor.isEmpty(); ++part) {
      const QStringList names = part.fragment().charFormat().anchorNames();
      if (!names.isEmpty()) anchor = names.front();
    }
    // Without an anchor there is nowhere for a click to go, so the heading is left out.
    if (anchor.isEmpty()) continue;
    auto* item = new QTreeWidgetItem(QStringList(block.text().simplified()));
    item->setData(0, Qt::UserRole, anchor);
    // An h3 before any h2 becomes a chapter itself: h3 A, h3 B, h2 C, h3 D gives A holding B, and
    // C holding D.
    if (level == 2 || chapter == nullptr) {
      contents_->addTopLevelItem(item);
      chapter = item;
    } else {
      chapter->addChild(item);
    }
  }
}

void HelpWindow::markContents() {
  const QString anchor = topic();
  for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
    // Items always have an anchor, so the page's top, with its empty fragment, matches none and
    // the current item stays.
    if ((*it)->data(0, Qt::UserRole).toString() != anchor) continue;
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(*it);
    contents_->scrollToItem(*it);
    return;
  }
}

void HelpWindow::goTo(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  QUrl at = page_;
  at.setFragment(item->data(0, Qt::UserRole).toString());
  browser_->setSource(at);
}

bool HelpWindow::findNext(bool backward) {
  const QString text = find_->text();
  if (text.isEmpty()) return false;
  const QTextDocument::FindFlags flags =
      backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
  if (browser_->find(text, flags)) return true;
  // Round the page's end, as the find of an editor goes on from the other end.
  QTextCursor from = browser_->textCursor();
  from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
  browser_->setTextCursor(from);
  // A sole match already selected is found again here and counts as success; if the text is
  // absent, the cursor stays at the end it was moved to.
  return browser_->find(text, flags);
}

}  // namespace gui
