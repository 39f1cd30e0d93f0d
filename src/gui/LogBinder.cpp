// Read-only memos, and the logs of added entries among them: a click on a line selects
// its entry, Up and Down move between entries, Delete and the context menu remove,
// change or name with a note the one selected; the entry selected is highlighted, the one
// being changed shown apart. The block of what the group's inputs hold without "Добавить" follows
// the entries in a look of its own; it is no entry, so clicks and keys pass over it.
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gui/BinderKinds.h"
#include "gui/EntryNote.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

// The items of the entries in the group's popup menu.
constexpr std::string_view kChange = "Изменить запись";
constexpr std::string_view kRemove = "Удалить запись";
constexpr std::string_view kNote = "Примечание…";

class LogEdit : public QPlainTextEdit {
 public:
  explicit LogEdit(QWidget* parent) : QPlainTextEdit(parent) {}
  std::function<void(int line)> clicked;  // the line under a press of the left button
  std::function<bool(QKeyEvent*)> keyed;  // true: the key was the log's

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && clicked) {
      clicked(cursorForPosition(event->position().toPoint()).blockNumber());
    }
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (keyed && keyed(event)) return;
    QPlainTextEdit::keyPressEvent(event);
  }
};

class MemoBinder : public WidgetBinder<LogEdit, ui::Memo> {
 public:
  MemoBinder(ui::Memo& c, FormView& v, QWidget* parent) : WidgetBinder(c, v, new LogEdit(parent)) {
    w()->setReadOnly(true);
    // The program's undo is the document's: a text undo stack here would only keep every
    // replacement of a long log alive (megabytes per Delete at thousands of entries).
    w()->document()->setUndoRedoEnabled(false);
    w()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    w()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    if (!c.keepsEntries()) return;
    w()->clicked = [this](int line) {
      if (line < static_cast<int>(this->c().lineCount())) choose(this->c().entryOfLine(line));
    };
    w()->keyed = [this](QKeyEvent* event) { return key(*event); };
    w()->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w(), &QWidget::customContextMenuRequested, context(),
                     [this](const QPoint& at) { openMenu(at); });
  }

 protected:
  // The screen is brought up to the control, whose every change since it was last shown
  // whole has been applied as it came: nothing to do then but the entries' looks.
  void showState() override {
    if (synced_ != &c()) showWhole();
    showEntries();
  }
  void showChange(const ui::Change& change) override {
    if (synced_ != &c()) {
      showState();
      return;
    }
    switch (change.prop) {
      case ui::Prop::Pending:
        showBlock();
        // The block in sight, unless the user is looking at an entry.
        if (!c().pending().empty() && c().selectedEntry() == 0) {
          w()->verticalScrollBar()->setValue(w()->verticalScrollBar()->maximum());
        }
        break;
      case ui::Prop::Selection:
        break;
      case ui::Prop::LineAppended:
        // The looks of the entries follow their lines on screen.
        appendLine(change.index);
        return;
      case ui::Prop::Lines:
        if (change.index < 0) {
          showWhole();
        } else {
          // The lines the control replaced, in place of those it says gave way.
          const int now = static_cast<int>(c().lineCount()) - (logShown_ - change.row);
          replaceRun(change.index, change.row, now);
          logShown_ = static_cast<int>(c().lineCount());
        }
        break;
      default:
        showWhole();
        break;
    }
    showEntries();
  }
  void showText() override { showState(); }
  void rebound(bool same) override { synced_ = same && synced_ != nullptr ? &c() : nullptr; }

 private:
  // Line i of what the screen should show: the log's, then the block not added.
  QString lineAt(int i) const {
    const auto log = static_cast<int>(c().lineCount());
    return toQt(i < log ? c().line(static_cast<std::size_t>(i))
                        : c().pending()[static_cast<std::size_t>(i - log)]);
  }

  // The screen made the control's as a whole, for a control it did not show or a log
  // written anew.
  void showWhole() {
    replaceRun(0, logShown_ + pendingShown_,
               static_cast<int>(c().lineCount() + c().pending().size()));
    logShown_ = static_cast<int>(c().lineCount());
    pendingShown_ = static_cast<int>(c().pending().size());
    synced_ = &c();
  }

  // The `before` lines on screen from line `first` on become the control's `after` lines
  // there: only the run between the lines they share at its start and at its end is
  // replaced. Removing an entry renumbers the headers after it, yet most lines on screen
  // stay as they read, and a log shown again after a switch of documents is not laid out
  // again.
  void replaceRun(int first, int before, int after) {
    QTextDocument* doc = w()->document();
    int head = 0;
    for (QTextBlock b = doc->findBlockByNumber(first);
         head < before && head < after && b.text() == lineAt(first + head); b = b.next()) {
      ++head;
    }
    int tail = 0;
    for (QTextBlock b = doc->findBlockByNumber(first + before - 1);
         tail < before - head && tail < after - head &&
         b.text() == lineAt(first + after - 1 - tail);
         b = b.previous()) {
      ++tail;
    }
    QStringList middle;
    middle.reserve(after - head - tail);
    for (int i = first + head; i < first + after - tail; ++i) middle.push_back(lineAt(i));
    replaceBlocks(first + head, before - head - tail, middle);
  }

  // Lines [first, first + replaced) on screen become `lines`, the others staying as they
  // are, so that changing or removing one entry of a long log lays out only its lines.
  void replaceBlocks(int first, int replaced, const QStringList& lines) {
    if (replaced == 0 && lines.isEmpty()) return;
    const int shown = logShown_ + pendingShown_;
    QTextDocument* doc = w()->document();
    const auto start = [doc](int i) { return doc->findBlockByNumber(i).position(); };
    const auto end = [doc](int i) {
      const QTextBlock b = doc->findBlockByNumber(i);
      return b.position() + b.length() - 1;
    };
    QTextCursor cursor(doc);
    QString text = lines.join(QLatin1Char('\n'));
    if (replaced > 0 && !lines.isEmpty() && first + replaced < shown) {
      // Whole lines with their breaks, up to the first line kept.
      cursor.setPosition(start(first));
      cursor.setPosition(start(first + replaced), QTextCursor::KeepAnchor);
      text += QLatin1Char('\n');
    } else if (replaced > 0 && !lines.isEmpty()) {
      cursor.setPosition(start(first));
      cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    } else if (replaced > 0) {
      // Lines removed, with the break after them, or before them at the end.
      if (first + replaced < shown) {
        cursor.setPosition(start(first));
        cursor.setPosition(start(first + replaced), QTextCursor::KeepAnchor);
      } else {
        cursor.setPosition(first > 0 ? end(first - 1) : 0);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      }
    } else if (first < shown) {
      cursor.setPosition(start(first));
      text += QLatin1Char('\n');
    } else {
      cursor.movePosition(QTextCursor::End);
      if (shown > 0) text.prepend(QLatin1Char('\n'));
    }
    cursor.insertText(text);
  }

  // One appended line goes in above the block not added, so the log scrolls on instead of
  // starting over.
  void appendLine(int index) {
    if (index != logShown_) {
      showWhole();
      return;
    }
    replaceBlocks(index, 0, {lineAt(index)});
    ++logShown_;
    if (c().pending().empty()) {
      w()->verticalScrollBar()->setValue(w()->verticalScrollBar()->maximum());
    }
  }

  // Only the block not added changed, after the log's lines: the block alone is replaced,
  // so a long log costs nothing more.
  void showBlock() {
    QStringList lines;
    for (const std::string& line : c().pending()) lines.push_back(toQt(line));
    replaceBlocks(logShown_, pendingShown_, lines);
    pendingShown_ = static_cast<int>(lines.size());
  }

  // The lines of an entry as one selection of the whole width.
  QTextEdit::ExtraSelection linesOf(int k, const QTextCharFormat& look) const {
    const auto [first, count] = c().entryLines(k);
    if (count <= 0) return {};
    QTextDocument* doc = w()->document();
    QTextCursor cursor(doc->findBlockByNumber(first));
    cursor.setPosition(doc->findBlockByNumber(first + count - 1).position() +
                           doc->findBlockByNumber(first + count - 1).length() - 1,
                       QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection selection;
    selection.cursor = cursor;
    selection.format = look;
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    return selection;
  }

  // The block of what is not added, after the entries, in grey italics.
  QTextEdit::ExtraSelection pendingBlock() const {
    const auto first = static_cast<int>(c().lineCount());
    const auto count = static_cast<int>(c().pending().size());
    QTextDocument* doc = w()->document();
    QTextCursor cursor(doc->findBlockByNumber(first));
    const QTextBlock last = doc->findBlockByNumber(first + count - 1);
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextEdit::ExtraSelection selection;
    selection.cursor = cursor;
    selection.format.setForeground(QColor(96, 96, 96));
    selection.format.setFontItalic(true);
    return selection;
  }

  void showEntries() {
    QList<QTextEdit::ExtraSelection> selections;
    if (c().keepsEntries() && synced_ == &c()) {
      if (!c().pending().empty()) selections.push_back(pendingBlock());
      if (const int marked = c().markedEntry(); marked > 0) {
        QTextCharFormat look;
        look.setBackground(QColor(255, 236, 160));  // being changed
        look.setFontItalic(true);
        selections.push_back(linesOf(marked, look));
      }
      if (const int selected = c().selectedEntry(); selected > 0) {
        QTextCharFormat look;
        look.setBackground(w()->palette().color(QPalette::Highlight));
        look.setForeground(w()->palette().color(QPalette::HighlightedText));
        if (selected == c().markedEntry()) look.setFontItalic(true);
        selections.push_back(linesOf(selected, look));
        // The selected entry in sight.
        QTextCursor at(w()->document()->findBlockByNumber(c().entryLines(selected).first));
        w()->setTextCursor(at);
        w()->ensureCursorVisible();
      }
    }
    w()->setExtraSelections(selections);
  }

  void choose(int k) { perform(ui::Action{.kind = ui::ActionKind::Entry, .index = k}); }

  bool key(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const int count = c().entryCount();
    const int k = c().selectedEntry();
    switch (event.key()) {
      case Qt::Key_Up:
        if (count > 0) choose(k == 0 ? count : std::max(1, k - 1));
        return true;
      case Qt::Key_Down:
        if (count > 0) choose(std::min(count, k + 1));
        return true;
      case Qt::Key_Delete:
        chooseItem(kRemove);
        return true;
      default:
        return false;
    }
  }

  // The popup menu that holds the entry items: the nearest container's.
  ui::Control* host() const {
    ui::Control* host = control_->parent();
    while (host != nullptr && host->popupMenu() == nullptr) host = host->parent();
    return host;
  }
  ui::MenuItem* item(std::string_view text) const {
    ui::Control* h = host();
    if (h == nullptr) return nullptr;
    for (ui::MenuItem* i : h->popupMenu()->items()) {
      if (i->text() == text) return i;
    }
    return nullptr;
  }
  void chooseItem(std::string_view text) {
    ui::MenuItem* i = item(text);
    if (i == nullptr || !i->visible() || !i->enabled()) return;
    if (i->asksNote()) {
      askNote(w(), view_, *host());
      refresh();
      return;
    }
    view_.perform(ui::Action{.kind = ui::ActionKind::Popup, .target = host(), .text = i->text()});
    refresh();
  }

  void openMenu(const QPoint& at) {
    // A right click on an entry selects it first, as a left click does.
    const int k = c().entryOfLine(w()->cursorForPosition(at).blockNumber());
    if (k > 0 && k != c().selectedEntry()) choose(k);
    QMenu* menu = w()->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    for (std::string_view text : {kChange, kRemove, kNote}) {
      ui::MenuItem* i = item(text);
      if (i == nullptr || !i->visible()) continue;
      auto* action = new QAction(literalCaption(i->text()), menu);
      action->setEnabled(i->enabled());
      if (text == kRemove) action->setShortcut(QKeySequence(Qt::Key_Delete));
      QObject::connect(action, &QAction::triggered, menu,
                       [this, text = std::string(text)] { chooseItem(text); });
      menu->insertAction(first, action);
    }
    if (first != nullptr) menu->insertSeparator(first);
    // A scroll area tells where the menu was asked for in its viewport's coordinates.
    menu->popup(w()->viewport()->mapToGlobal(at));
  }

  // The memo the screen shows, every change of it applied (null: none yet), and how many
  // of the lines on screen are its log's and how many the block not added.
  const ui::Memo* synced_ = nullptr;
  int logShown_ = 0;
  int pendingShown_ = 0;
};

}  // namespace

std::unique_ptr<Binder> makeMemoBinder(ui::Memo& c, FormView& v, QWidget* parent) {
  return std::make_unique<MemoBinder>(c, v, parent);
}

}  // namespace gui
