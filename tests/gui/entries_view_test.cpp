// The log of added entries on the desktop: an entry selected by a click and the arrow
// keys, its lines highlighted, changed and removed from the log's menu, the group's
// menu and Delete, with the focus where the user works next.
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "ProgramFixture.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"

namespace gui_test {
namespace {

class EntriesView : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    choose("ListBox1", "Отопление");
    click(at("CheckBox6"));
    settle();
    for (const char* amount : {"850", "100", "12"}) {
      choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
      choose("ComboBox5", "УГОЛЬ");
      typeInto(at("Edit2"), amount);
      QTest::keyClick(at("Edit2"), Qt::Key_Return);
      settle();
    }
    ASSERT_EQ(log().entryCount(), 3);
  }

  const ui::Memo& log() { return program->form1.groups.toplivo.Memo5; }
  QPlainTextEdit* memo() { return qobject_cast<QPlainTextEdit*>(at("Memo5")); }

  // A left click on line `line` of the log.
  void clickLine(int line) {
    QPlainTextEdit* m = memo();
    const QRect place = m->cursorRect(QTextCursor(m->document()->findBlockByNumber(line)));
    QTest::mouseClick(m->viewport(), Qt::LeftButton, {}, place.center());
    settle();
  }
  void key(Qt::Key k) {
    QTest::keyClick(memo(), k);
    settle();
  }

  // The widget shows the log's lines, no more and no fewer.
  bool showsTheLog() {
    QStringList lines;
    for (const std::string& line : log().lines()) lines.push_back(QString::fromStdString(line));
    return memo()->toPlainText() == lines.join('\n');
  }

  // The first entry changed from the group's menu to the amount, and added back.
  bool changeTheFirstEntry(const char* amount) {
    clickLine(2);
    rightClick(at("GroupBox2"));
    if (!chooseFromPopup("Изменить запись")) return false;
    typeInto(at("Edit2"), amount);
    QTest::keyClick(at("Edit2"), Qt::Key_Return);
    settle();
    return true;
  }

  // What the widget should show: the log's lines, then the block not added.
  QString logAndBlock() {
    QStringList lines;
    for (const auto& part : {log().lines(), log().pending()}) {
      for (const std::string& line : part) lines.push_back(QString::fromStdString(line));
    }
    return lines.join('\n');
  }

  // The lines highlighted as the selected entry: the first and the last.
  std::pair<int, int> highlighted() {
    const QList<QTextEdit::ExtraSelection> all = memo()->extraSelections();
    if (all.isEmpty()) return {-1, -1};
    const QTextCursor& c = all.back().cursor;
    const QTextDocument* d = memo()->document();
    return {d->findBlock(c.selectionStart()).blockNumber(),
            d->findBlock(c.selectionEnd()).blockNumber()};
  }

  // The texts of the popup menu on show and whether each is enabled, the menu closed.
  QStringList menuItems() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList texts;
    if (menu == nullptr) return texts;
    for (const QAction* a : menu->actions()) {
      if (!a->isSeparator() && a->isVisible()) {
        texts.push_back(a->text() + (a->isEnabled() ? "" : " (недоступен)"));
      }
    }
    menu->close();
    settle();
    return texts;
  }
};

TEST_F(EntriesView, AClickAndTheArrowsSelectWholeEntries) {
  clickLine(7);  // the amount of the second entry: lines 5 to 8
  EXPECT_EQ(log().selectedEntry(), 2);
  EXPECT_EQ(highlighted(), std::make_pair(5, 8));
  key(Qt::Key_Down);
  EXPECT_EQ(log().selectedEntry(), 3);
  EXPECT_EQ(highlighted(), std::make_pair(9, 12));
  key(Qt::Key_Down);  // the last stays
  EXPECT_EQ(log().selectedEntry(), 3);
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  EXPECT_EQ(log().selectedEntry(), 1);
  EXPECT_EQ(QApplication::focusWidget(), memo());
  clickLine(0);  // the title belongs to no entry
  EXPECT_EQ(log().selectedEntry(), 0);
  EXPECT_EQ(highlighted(), std::make_pair(-1, -1));
}

TEST_F(EntriesView, TheMenusOfferTheItemsWhileAnEntryIsSelected) {
  rightClick(at("GroupBox2"));
  EXPECT_EQ(menuItems(), (QStringList{"Добавить", "Изменить запись (недоступен)",
                                      "Удалить запись (недоступен)", "Примечание… (недоступен)"}));
  clickLine(2);
  rightClick(at("GroupBox2"));
  EXPECT_EQ(menuItems(),
            (QStringList{"Добавить", "Изменить запись", "Удалить запись", "Примечание…"}));
  rightClick(memo()->viewport(),
             memo()->cursorRect(QTextCursor(memo()->document()->findBlockByNumber(6))).center());
  EXPECT_EQ(log().selectedEntry(), 2);  // a right click selects the entry under it
  const QStringList items = menuItems();
  ASSERT_GE(items.size(), 3);
  EXPECT_EQ(items.mid(0, 3), (QStringList{"Изменить запись", "Удалить запись", "Примечание…"}));

  // The waste heating group carries the menu for "Добавить" alone.
  choose("ComboBox10", "Отходы");
  choose("ListBox2", "Отопление");
  rightClick(at("GroupBox20"));
  EXPECT_EQ(menuItems(), (QStringList{"Добавить"}));
}

TEST_F(EntriesView, AChangeTakesTheFocusToTheGroupAndDeleteKeepsItInTheLog) {
  clickLine(6);
  rightClick(memo()->viewport(),
             memo()->cursorRect(QTextCursor(memo()->document()->findBlockByNumber(6))).center());
  ASSERT_TRUE(chooseFromPopup("Изменить запись"));
  EXPECT_EQ(log().markedEntry(), 2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(at("Edit2"))->text(), "100");
  EXPECT_EQ(qobject_cast<QComboBox*>(at("ComboBox5"))->currentText(), "УГОЛЬ");
  EXPECT_EQ(QApplication::focusWidget(), at("ComboBox1"));
  // The entry being changed stands apart from the selection's colours: italic.
  EXPECT_TRUE(memo()->extraSelections().front().format.fontItalic());

  clickLine(10);  // another entry ends the change
  EXPECT_EQ(log().markedEntry(), 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(at("Edit2"))->text(), "0");
  memo()->setFocus();
  key(Qt::Key_Delete);
  EXPECT_EQ(log().entryCount(), 2);
  EXPECT_EQ(log().selectedEntry(), 2);  // the last one went: the one before it
  EXPECT_EQ(highlighted(), std::make_pair(5, 8));
  EXPECT_EQ(QApplication::focusWidget(), memo());
  EXPECT_EQ(program->form1.modules().toplivo->entries.AddedCount(), 2);
  EXPECT_TRUE(showsTheLog());

  // The first entry changed in its place, then removed: the log on screen follows.
  ASSERT_TRUE(changeTheFirstEntry("900"));
  EXPECT_TRUE(showsTheLog());
  EXPECT_EQ(log().lines()[4], "Количество: 900 т");
  clickLine(2);
  key(Qt::Key_Delete);
  EXPECT_TRUE(showsTheLog());
  EXPECT_EQ(log().lines()[1], "==============1==============");
  key(Qt::Key_Delete);
  EXPECT_FALSE(memo()->isVisible());  // every entry removed: the log hidden
  EXPECT_TRUE(showsTheLog());
}

// A note asked for from the log's menu names the entry in its header; a click on that
// header still selects the entry; a note given from the group's menu while the entry is
// being changed leaves the change going.
TEST_F(EntriesView, ANoteNamesTheEntryAndLeavesAChangeGoing) {
  const QPoint second =
      memo()->cursorRect(QTextCursor(memo()->document()->findBlockByNumber(6))).center();
  watch.expectText("котел №2");
  rightClick(memo()->viewport(), second);
  ASSERT_TRUE(chooseFromPopup("Примечание…"));
  settle();
  EXPECT_EQ(log().lines()[5], "==============2============== котел №2");
  EXPECT_TRUE(showsTheLog());
  clickLine(1);
  clickLine(5);  // the header with its note
  EXPECT_EQ(log().selectedEntry(), 2);
  EXPECT_EQ(highlighted(), std::make_pair(5, 8));

  rightClick(at("GroupBox2"));
  ASSERT_TRUE(chooseFromPopup("Изменить запись"));
  watch.expectText("котел №3");
  rightClick(at("GroupBox2"));
  ASSERT_TRUE(chooseFromPopup("Примечание…"));
  settle();
  EXPECT_EQ(watch.askedFrom(), (std::vector<QString>{"", "котел №2"}));
  EXPECT_EQ(log().markedEntry(), 2);
  EXPECT_EQ(qobject_cast<QLineEdit*>(at("Edit2"))->text(), "100");
  typeInto(at("Edit2"), "150");
  QTest::keyClick(at("Edit2"), Qt::Key_Return);
  settle();
  EXPECT_EQ(log().markedEntry(), 0);
  EXPECT_EQ(log().lines()[5], "==============2============== котел №3");
  EXPECT_EQ(log().lines()[8], "Количество: 150 т");
  EXPECT_TRUE(showsTheLog());
}

// With the block not added on show below the entries, an entry changed, the one in the
// middle and the last removed, and an undo that puts in place a program replayed anew:
// the screen stays the log and its block, line for line.
TEST_F(EntriesView, TheScreenFollowsChangesAndRemovalsAboveTheBlockAndAnUndo) {
  const auto pending = [this] {
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    typeInto(at("Edit2"), "5");
    settle();
    ASSERT_FALSE(log().pending().empty());
  };
  pending();
  ASSERT_TRUE(changeTheFirstEntry("77"));
  EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << "changed";
  pending();
  EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << "the block back";
  clickLine(6);
  key(Qt::Key_Delete);
  EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << "the middle one removed";
  clickLine(6);
  key(Qt::Key_Delete);
  EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << "the last one removed";
  documents->action(gui::Command::Undo).trigger();
  settle();
  ASSERT_EQ(log().entryCount(), 2);
  EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << "undone";
}

}  // namespace
}  // namespace gui_test

namespace gui_test {
namespace {

// Every text widget of the windows, the logs among them.
std::vector<QTextDocument*> textDocuments() {
  std::vector<QTextDocument*> found;
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) found.push_back(plain->document());
    if (auto* rich = qobject_cast<QTextEdit*>(w)) found.push_back(rich->document());
  }
  return found;
}

// The logs are written by the program alone, whose undo is the document's: a text undo
// stack of their own would keep every replaced log in memory.
TEST_F(EntriesView, NoTextWidgetKeepsAnUndoStackOfItsOwn) {
  gui::HelpWindow help;
  help.browser().setHtml(QStringLiteral("<p>одна страница</p>"));
  help.browser().setHtml(QStringLiteral("<p>другая</p>"));
  const std::vector<QTextDocument*> texts = textDocuments();
  ASSERT_GT(texts.size(), 1u);
  clickLine(6);
  memo()->setFocus();
  key(Qt::Key_Delete);  // the log's lines replaced
  for (QTextDocument* text : texts) {
    EXPECT_FALSE(text->isUndoRedoEnabled()) << text->parent()->objectName().toStdString();
    EXPECT_EQ(text->availableUndoSteps(), 0) << text->parent()->objectName().toStdString();
  }
}

// Typed and not added: the block after the entries, which clicks and keys pass over, and
// the status bar after "РАСЧЕТ".
TEST_F(EntriesView, TheBlockNotAddedIsShownAfterTheEntriesAndIsNoEntry) {
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  choose("ComboBox5", "УГОЛЬ");
  typeInto(at("Edit2"), "50");
  settle();
  ASSERT_EQ(log().pending().size(), 4U);
  QStringList lines;
  for (const auto& part : {log().lines(), log().pending()}) {
    for (const std::string& line : part) lines.push_back(QString::fromStdString(line));
  }
  EXPECT_EQ(memo()->toPlainText(), lines.join('\n'));
  EXPECT_EQ(lines.back(), "Количество: 50 т");
  clickLine(static_cast<int>(log().lines().size()) + 1);
  EXPECT_EQ(log().selectedEntry(), 0);
  key(Qt::Key_Up);
  EXPECT_EQ(log().selectedEntry(), 3);
  key(Qt::Key_Down);
  EXPECT_EQ(log().selectedEntry(), 3);

  click(at("BitBtn1"));
  settle();
  EXPECT_EQ(desktop->mainWindow()->status().text(),
            "Учтены недобавленные значения: Воздух: Отопление");
}

// Each line of a new entry goes in above the block not added, and the block alone is
// replaced when it changes: the screen stays the log and its block, line for line.
TEST_F(EntriesView, TheScreenFollowsTheLogAsEntriesAreAddedWithTheBlockOnShow) {
  for (const char* amount : {"50", "60", "7"}) {
    // Each entry chosen anew: "Добавить" starts the group's choices over.
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    typeInto(at("Edit2"), amount);
    settle();
    ASSERT_FALSE(log().pending().empty());
    EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << amount;
    QTest::keyClick(at("Edit2"), Qt::Key_Return);
    settle();
    EXPECT_EQ(memo()->toPlainText(), logAndBlock()) << amount;
  }
}

}  // namespace
}  // namespace gui_test
