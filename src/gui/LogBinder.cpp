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
  void showState() override {
    // A line on screen already is not converted again: converting the whole log at each
    // change of the block not added made each entry of a long log cost as much as the log.
    const std::size_t known = std::min(source_.size(), static_cast<std::size_t>(shown_.size()));
    source_.resize(static_cast<std::size_t>(shownCount()));
    QStringList lines;
    lines.reserve(shownCount());
    std::size_t at = 0;
    const auto take = [&](const std::string& line) {
      if (at < known && source_[at] == line) {
        lines.push_back(shown_[static_cast<qsizetype>(at)]);
      } else {
        lines.push_back(toQt(line));
        source_[at] = line;
      }
      ++at;
    };
    for (std::size_t i = 0; i < c().lineCount(); ++i) take(c().line(i));
    for (const std::string& line : c().pending()) take(line);
    replaceLines(lines);
    showEntries();
  }
  void showChange(const ui::Change& change) override {
    if (change.prop == ui::Prop::Pending) {
      showBlock();
      // The block in sight, unless the user is looking at an entry.
      if (!c().pending().empty() && c().selectedEntry() == 0) {
        w()->verticalScrollBar()->setValue(w()->verticalScrollBar()->maximum());
      }
      return;
    }
    if (change.prop == ui::Prop::Selection) {
      showEntries();
      return;
    }
    if (change.prop == ui::Prop::LineAppended && appendLine(change.index)) return;
    showState();
  }
  void showText() override { showState(); }

 private:
  // The lines on screen when they are up to date: the log's, then the block not added.
  qsizetype shownCount() const {
    return static_cast<qsizetype>(c().lineCount()) + static_cast<qsizetype>(c().pending().size());
  }

  // One appended line is put in alone, above the block not added, so the log scrolls on
  // instead of starting over; false when the screen is not the log as it stood before it.
  bool appendLine(int index) {
    const auto& pending = c().pending();
    const auto at = static_cast<qsizetype>(index);
    if (index < 0 || at + 1 != static_cast<qsizetype>(c().lineCount()) ||
        shown_.size() != at + static_cast<qsizetype>(pending.size()) ||
        source_.size() != static_cast<std::size_t>(shown_.size()) ||
        !std::equal(pending.begin(), pending.end(), source_.begin() + index)) {
      return false;
    }
    std::string added = c().line(static_cast<std::size_t>(index));
    const QString line = toQt(added);
    if (shown_.isEmpty()) {
      w()->setPlainText(line);
    } else if (pending.empty()) {
      w()->appendPlainText(line);
    } else {
      QTextCursor cursor(w()->document()->findBlockByNumber(index));
      cursor.insertText(line + QLatin1Char('\n'));
    }
    shown_.insert(at, line);
    source_.insert(source_.begin() + index, std::move(added));
    if (pending.empty()) w()->verticalScrollBar()->setValue(w()->verticalScrollBar()->maximum());
    return true;
  }

  // Only the block not added changed, after the log's lines, which are on screen as they
  // stand: the block alone is replaced, so a long log costs nothing more.
  void showBlock() {
    const std::size_t kept = c().lineCount();
    const auto above = static_cast<qsizetype>(kept);
    if (above == 0 || above > shown_.size() || kept > source_.size() ||
        source_[kept - 1] != c().line(kept - 1)) {
      showState();
      return;
    }
    const auto& pending = c().pending();
    QString text;
    for (const std::string& line : pending) text += QLatin1Char('\n') + toQt(line);
    QTextDocument* doc = w()->document();
    const QTextBlock last = doc->findBlockByNumber(static_cast<int>(above - 1));
    QTextCursor cursor(doc);
    cursor.setPosition(last.position() + last.length() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(text);
    shown_.resize(above);
    for (const std::string& line : pending) shown_.push_back(toQt(line));
    source_.resize(kept);
    source_.insert(source_.end(), pending.begin(), pending.end());
    showEntries();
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
    if (c().keepsEntries() && shown_.size() == shownCount()) {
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

  // The lines on screen become `lines`: only the run between the lines they share at the
  // start and at the end is replaced, so that changing or removing one entry of a long
  // log does not lay the whole log out again.
  void replaceLines(const QStringList& lines) {
    const qsizetype before = shown_.size();
    const qsizetype after = lines.size();
    qsizetype head = 0;
    while (head < before && head < after && shown_[head] == lines[head]) ++head;
    qsizetype tail = 0;
    while (tail < before - head && tail < after - head &&
           shown_[before - 1 - tail] == lines[after - 1 - tail]) {
      ++tail;
    }
    if (head == before && head == after) return;
    QTextDocument* doc = w()->document();
    if ((head == 0 && tail == 0) || before == 0) {
      w()->setPlainText(lines.join(QLatin1Char('\n')));
    } else {
      const QStringList middle = lines.mid(head, after - head - tail);
      QTextCursor cursor(doc);
      QString text;
      if (tail > 0) {
        // From the first line replaced to the first line kept at the end.
        cursor.setPosition(doc->findBlockByNumber(static_cast<int>(head)).position());
        cursor.setPosition(doc->findBlockByNumber(static_cast<int>(before - tail)).position(),
                           QTextCursor::KeepAnchor);
        for (const QString& line : middle) text += line + QLatin1Char('\n');
      } else {
        // From the end of the last line kept to the end: the line breaks go first.
        const QTextBlock last = doc->findBlockByNumber(static_cast<int>(head - 1));
        cursor.setPosition(last.position() + last.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        for (const QString& line : middle) text += QLatin1Char('\n') + line;
      }
      cursor.insertText(text);
    }
    shown_ = lines;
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

  QStringList shown_;  // the lines on screen
  // The control's lines each line on screen was made from, line by line.
  std::vector<std::string> source_;
};

}  // namespace

std::unique_ptr<Binder> makeMemoBinder(ui::Memo& c, FormView& v, QWidget* parent) {
  return std::make_unique<MemoBinder>(c, v, parent);
}

}  // namespace gui
