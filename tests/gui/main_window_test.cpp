// The main window of the program as the user sees it and works in it.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ProgramFixture.h"
#include "app/SourceTable.h"
#include "core/Messages.h"

namespace gui_test {
namespace {

using MainWindowTest = ProgramFixture;

QColor rgb(int r, int g, int b) {
  return QColor(r, g, b);
}

// Grown beyond its declared size, the window gives the room to the lists, the groups and
// their logs; the labels and edits keep their size, the buttons keep below the lists, and
// the two lists of activities still share one place.
TEST_F(MainWindowTest, GrownTheListsGroupsAndLogsTakeTheRoom) {
  QWidget* frame = main->window();
  const QRect list = at("ListBox1")->geometry();
  const QRect group = at("GroupBox7")->geometry();
  const QRect log = at("Memo2")->geometry();
  const QRect edit = at("Edit9")->geometry();
  const QRect run = at("BitBtn1")->geometry();
  constexpr int kWider = 300;
  constexpr int kTaller = 200;  // pixels
  frame->resize(frame->width() + kWider, frame->height() + kTaller);
  QCoreApplication::processEvents();
  EXPECT_EQ(main->size(), QSize(864 + kWider, 520 + kTaller));
  EXPECT_EQ(at("ListBox1")->geometry(), list.adjusted(0, 0, 0, kTaller));
  EXPECT_EQ(at("ListBox2")->geometry(), at("ListBox1")->geometry());
  EXPECT_EQ(at("GroupBox7")->geometry(), group.adjusted(0, 0, kWider, kTaller));
  EXPECT_EQ(at("GroupBox7")->geometry(), at("GroupBox9")->geometry());
  EXPECT_EQ(at("Memo2")->geometry(), log.adjusted(0, 0, kWider, kTaller));
  EXPECT_EQ(at("Edit9")->geometry(), edit);
  EXPECT_EQ(at("BitBtn1")->geometry(), run.translated(0, kTaller));
  frame->resize(frame->minimumSize());
  QCoreApplication::processEvents();
  EXPECT_EQ(at("Memo2")->geometry(), log);
}

TEST_F(MainWindowTest, LooksAsDesigned) {
  EXPECT_EQ(main->window()->windowTitle(), "Новое предприятие — ООО \"Зотрил\" --- расчет платы");
  // Wider than designed (784) by the left column, so that the longest source names stand
  // whole in the window font.
  EXPECT_EQ(main->size(), QSize(864, 520));
  EXPECT_EQ(main->window()->minimumSize(), main->window()->size());
  EXPECT_EQ(main->palette().color(QPalette::Window), rgb(192, 220, 192));
  EXPECT_EQ(at("GroupBox5")->palette().color(QPalette::Window), rgb(166, 202, 240));
  EXPECT_TRUE(at("GroupBox5")->autoFillBackground());
  auto* purpose = qobject_cast<QLabel*>(at("Label66"));
  EXPECT_TRUE(purpose->wordWrap());
  EXPECT_TRUE(purpose->text().startsWith("Программа для рассчета"));

  const QWidget* run = at("BitBtn1");
  EXPECT_EQ(QFontInfo(run->font()).family(), "Liberation Serif");
  EXPECT_EQ(run->font().pixelSize(), 24);
  EXPECT_TRUE(run->font().bold());
  EXPECT_EQ(run->palette().color(QPalette::Active, QPalette::ButtonText), rgb(128, 0, 0));
  const QWidget* reset = at("BitBtn2");
  EXPECT_TRUE(reset->font().bold());
  EXPECT_EQ(reset->palette().color(QPalette::Active, QPalette::ButtonText), rgb(0, 128, 0));
  EXPECT_FALSE(reset->isEnabled());
  // The window font is the installed sans-serif, with Cyrillic glyphs.
  EXPECT_EQ(QFontInfo(at("ListBox1")->font()).family(), "DejaVu Sans");
  EXPECT_EQ(QFontInfo(at("Label66")->font()).pixelSize(), 16);
  // Lists, combo boxes and groups in one font and size.
  for (const char* name : {"ListBox1", "ListBox2", "ComboBox10", "GroupBox2", "ComboBox1"}) {
    EXPECT_EQ(QFontInfo(at(name)->font()).pixelSize(), 16) << name;
  }
  // Disabled texts readable on the green.
  EXPECT_EQ(reset->palette().color(QPalette::Disabled, QPalette::ButtonText), rgb(96, 96, 96));
  // The hint while no group is on show.
  EXPECT_TRUE(at("Label79")->isVisible());
  EXPECT_EQ(qobject_cast<QLabel*>(at("Label79"))->text(),
            "Выберите вид деятельности в списке слева и отметьте его флажок.");
  EXPECT_TRUE(QFontMetrics(run->font()).inFontUcs4(U'Р'));
  EXPECT_TRUE(QFontMetrics(at("ListBox1")->font()).inFontUcs4(U'Ж'));

  EXPECT_TRUE(at("ListBox1")->isVisible());
  EXPECT_FALSE(at("ListBox2")->isVisible());
  EXPECT_EQ(qobject_cast<QComboBox*>(at("ComboBox10"))->currentText(), "Воздух");
}

// Qt's own texts are Russian: the edit menu, the buttons of boxes and dialogs.
TEST_F(MainWindowTest, QtsOwnTextsAreRussian) {
  auto* edit = qobject_cast<QLineEdit*>(at("Edit2"));
  // Qt hands this menu over to the caller, so the unique_ptr has to delete it.
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    // The mnemonic mark and the shortcut after the tab are cut off: "&Вставить\tCtrl+V" is kept as
    // "Вставить".
    if (!action->isSeparator()) texts.push_back(action->text().remove('&').section('\t', 0, 0));
  }
  // value(0) gives an empty string for an empty menu, so the test then fails with a message
  // instead of reading past the end.
  EXPECT_EQ(texts.value(0), "Отменить действие") << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.contains("Вставить")) << texts.join(", ").toStdString();
  // Qt looks up the texts of its standard buttons in this context, so they can be checked without
  // opening a box. With no translation loaded, the call would give back "Cancel".
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

// The group boxes of Panel1 that the user sees.
std::vector<std::string> shownGroups(const gui::FormView& view, const ui::Control& panel) {
  std::vector<std::string> shown;
  for (const ui::Control* c : panel.children()) {
    // isVisible is true only when the parents are visible too, so this is what is really on screen
    // and not just a flag of the box. Only direct children of the panel are looked at, in their
    // order there.
    if (c->kind() == ui::Kind::GroupBox && view.widgetOf(*c)->isVisible()) {
      shown.push_back(c->name());
    }
  }
  return shown;
}

// The whole list of visible groups is compared at each step, so a group left over from the step
// before fails the test as surely as a missing one. The mobile sources need no pick in a list:
// their group appears as soon as the medium is chosen.
TEST_F(MainWindowTest, TheMediumAndTheSourceShowOneGroupAtATime) {
  const ui::Control& panel = program->form1.Panel1;
  using Names = std::vector<std::string>;
  EXPECT_EQ(shownGroups(*main, panel), Names{});
  EXPECT_TRUE(at("Label79")->isVisible());
  choose("ListBox1", "Отопление");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox2"});
  EXPECT_FALSE(at("Label79")->isVisible());
  choose("ListBox1", "Хлеб");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox1"});
  choose("ComboBox10", "Отходы");
  EXPECT_FALSE(at("ListBox1")->isVisible());
  EXPECT_TRUE(at("ListBox2")->isVisible());
  choose("ListBox2", "Отопление");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox20"});
  choose("ComboBox10", "Передвижные источники");
  EXPECT_FALSE(at("ListBox2")->isVisible());
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox22"});
  choose("ComboBox10", "Воздух");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox1"});  // the choice kept in ListBox1
}

// Follows the switch both ways: a click on the widget must reach the program's control, and the
// reset made by the program must come back to the widget. The button disables itself again because
// no group is left switched on.
TEST_F(MainWindowTest, ResetFollowsTheSwitches) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  EXPECT_TRUE(program->form1.groups.toplivo.CheckBox6.checked());
  EXPECT_TRUE(at("BitBtn2")->isEnabled());
  click(at("BitBtn2"));
  EXPECT_FALSE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
  EXPECT_FALSE(at("BitBtn2")->isEnabled());
  EXPECT_EQ(program->form1.SwitchedOnCount(), 0);
}

// A heating entry as the user makes it: the group switched on, the boiler and fuel
// picked, the amount typed, "Добавить" from the group's popup menu.
class HeatingEntry : public MainWindowTest {
 protected:
  // A coal boiler switched on, its amount typed.
  void boiler(const QString& amount) {
    choose("ListBox1", "Отопление");
    click(at("CheckBox6"));
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    EXPECT_TRUE(at("Edit2")->isEnabled());
    typeInto(at("Edit2"), amount);
  }
  void enter(const QString& amount) {
    boiler(amount);
    rightClick(at("GroupBox2"));
    EXPECT_TRUE(chooseFromPopup("Добавить"));
  }
  QString log() const { return main->find<QPlainTextEdit>("Memo5")->toPlainText(); }
};

TEST_F(HeatingEntry, IsLoggedAndCountedByTheRun) {
  enter("100");
  EXPECT_TRUE(at("Memo5")->isVisible());
  EXPECT_EQ(
      log().split('\n').mid(0, 3),
      QStringList({"Добавленно:", "==============1==============", "Тип котла: ВОДОГРЕЙНЫЙ"}));
  EXPECT_TRUE(log().contains("Количество: 100 "));
  click(at("BitBtn1"));
  settle();
  EXPECT_GT(program->totals.Main[0], 0.0);
  EXPECT_TRUE(payment->isVisible());
  EXPECT_EQ(program->app.activeForm(), &program->form4.form);
  // Beside the limits, the mass that the air report charges: read, right-aligned, not typed.
  auto* air = payment->find<QTableWidget>("StringGrid1");
  const QTableWidgetItem* mass = air->item(0, 3);
  ASSERT_NE(mass, nullptr);
  // The two sides name the same cell in opposite orders: item takes row then column, cell takes
  // column then row. Row 0, column 3 is therefore item(0, 3) and cell(3, 0).
  EXPECT_EQ(mass->text().toStdString(), program->form4.StringGrid1.cell(3, 0));
  EXPECT_TRUE(mass->text().contains(','));
  EXPECT_FALSE(mass->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(air->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
  // The bitwise test looks at the horizontal flag alone and leaves the vertical alignment free.
  EXPECT_TRUE(mass->textAlignment() & Qt::AlignRight);
}

TEST_F(HeatingEntry, ABadNumberGivesTheErrorBoxAndAddsNothing) {
  enter("сто");
  expectedBoxes = {core::messages::notANumber("сто")};
  EXPECT_EQ(watch.texts(), expectedBoxes);
  // No entry, but the log shows for the block that says the amount is not a number.
  EXPECT_TRUE(at("Memo5")->isVisible());
  EXPECT_EQ(log(), "Добавленно:\nНе добавлено: «сто» не является числом");
  EXPECT_EQ(program->form1.modules().toplivo->entries.AddedCount(), 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(at("Edit2"))->text(), "сто");  // left for correction
}

// With the whole text selected, the next key typed replaces the bad number.
TEST_F(HeatingEntry, AfterTheErrorBoxTheFocusIsBackInTheEditWithItsTextSelected) {
  enter("сто");
  expectedBoxes = {core::messages::notANumber("сто")};
  settle();
  auto* edit = qobject_cast<QLineEdit*>(at("Edit2"));
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), "сто");
}

// "РАСЧЕТ" with the boiler's amount mistyped while another medium is on show: the box names
// the field under its text, then the medium and the list item of its group are chosen as
// the user would choose them, and the focus is in the edit.
TEST_F(HeatingEntry, AfterTheErrorBoxOfAGroupNotOnShowItIsShownWithTheFocusInTheEdit) {
  boiler("сто");
  auto* edit = qobject_cast<QLineEdit*>(at("Edit2"));
  choose("ListBox1", "АЗС");
  choose("ComboBox10", "Отходы");
  ASSERT_FALSE(edit->isVisible());
  click(at("BitBtn1"));
  settle();
  expectedBoxes = {core::messages::notANumber("сто")};
  ASSERT_EQ(watch.boxes().size(), 1u);
  EXPECT_EQ(watch.boxes().front().informative, "Отопление — Количество");
  EXPECT_EQ(qobject_cast<QComboBox*>(at("ComboBox10"))->currentText(), "Воздух");
  EXPECT_EQ(qobject_cast<QListWidget*>(at("ListBox1"))->currentItem()->text(), "Отопление");
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(edit->selectedText(), "сто");
  // The way there is journaled as the user's own navigation.
  const std::string journal = session->journal().text();
  EXPECT_TRUE(
      journal.ends_with("select Form1.ComboBox10 \"Воздух\"\n"
                        "select Form1.ListBox1 \"Отопление\"\n"))
      << journal;
}

// Keys go to the widget with the focus, so Enter pressed straight after a pick can perform
// "Добавить" only if the combo box has kept it.
TEST_F(HeatingEntry, AChoiceInAComboBoxKeepsTheFocusThere) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  EXPECT_EQ(QApplication::focusWidget(), at("ComboBox1"));
  choose("ComboBox5", "УГОЛЬ");
  EXPECT_EQ(QApplication::focusWidget(), at("ComboBox5"));
}

TEST_F(HeatingEntry, TabWalksTheMediumTheListTheGroupAndTheButtons) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  click(at("BitBtn1"));  // "Сброс" enabled, the payment window shown and left
  settle();
  // The run has put the payment window in front. Focus belongs to the active window, so without
  // this the walk would not start in the main window.
  main->window()->activateWindow();
  settle();
  at("ComboBox10")->setFocus();
  std::vector<std::string> walked;
  // Twelve steps are a limit for a Tab order that never reaches "Сброс"; a good walk leaves by the
  // break, with BitBtn2 as its last name.
  for (int i = 0; i < 12; ++i) {
    QWidget* now = QApplication::focusWidget();
    std::string name;
    // Finds the control behind the focused widget. A widget that belongs to no control is recorded
    // as an empty name.
    for (const auto& owned : main->form().controls()) {
      if (main->widgetOf(*owned) == now) name = owned->name();
    }
    walked.push_back(name);
    if (name == "BitBtn2") break;
    QTest::keyClick(now, Qt::Key_Tab);
  }
  // The checks below read positions 0, 1, 2, the last but one and the last. Five names are the
  // fewest for which these are five different places.
  ASSERT_GE(walked.size(), 5u);
  EXPECT_EQ(walked[0], "ComboBox10");
  EXPECT_EQ(walked[1], "ListBox1");
  EXPECT_EQ(walked[2], "CheckBox6");
  EXPECT_EQ(walked[walked.size() - 2], "BitBtn1");
  EXPECT_EQ(walked.back(), "BitBtn2");
  EXPECT_NE(std::find(walked.begin(), walked.end(), "ComboBox1"), walked.end());
}

// Enter in an edit or a closed combo box of a group that keeps entries performs
// "Добавить"; in other groups it does nothing.
struct EnterCase {
  const char* name;
  const char* medium;
  const char* item;  // of the medium's source list
  const char* groupBox;
  const char* field;  // an edit or a combo box of the group
  // True also makes the test fill in the boiler, fuel and amount and count the heating entries, so
  // such a row must name the heating group.
  bool adds;
};

// GoogleTest finds this by its argument type and prints the case by name in its messages, not as
// raw bytes.
void PrintTo(const EnterCase& row, std::ostream* out) {
  *out << row.name;
}

class EnterKey : public MainWindowTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, AddsWhereTheGroupKeepsEntries) {
  const EnterCase& row = GetParam();
  const auto id = app::moduleOfGroupBox(row.groupBox);
  ASSERT_TRUE(id.has_value());
  choose("ComboBox10", row.medium);
  choose(row.medium == QString("Воздух") ? "ListBox1" : "ListBox2", row.item);
  click(main->widgetOf(app::switchOf(program->form1.groups, *id)));
  settle();
  if (row.adds) {
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    typeInto(at("Edit2"), "10");
  }
  const int before = main->actions();
  QWidget* field = at(row.field);
  ASSERT_TRUE(field->isVisible());
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Return);
  settle();
  EXPECT_EQ(main->actions(), before + (row.adds ? 1 : 0));
  if (row.adds) {
    EXPECT_TRUE(main->lastOutcome().accepted) << main->lastOutcome().refusal;
    EXPECT_EQ(program->form1.modules().toplivo->entries.AddedCount(), 1);
    // The hint names every item of the group's menu, changing and removing an entry too.
    EXPECT_EQ(at(row.groupBox)->toolTip(),
              "Enter — Добавить; правая кнопка мыши — Добавить, Изменить запись, Удалить запись, "
              "Примечание…");
    // The edit's own menu offers "Добавить" first.
    rightClick(at("Edit2"));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().front()->text(), "Добавить");
    const int beforeMenu = main->actions();
    EXPECT_TRUE(chooseFromPopup("Добавить"));
    EXPECT_EQ(main->actions(), beforeMenu + 1);  // the popup item of the group, as Enter
    EXPECT_TRUE(main->lastOutcome().accepted) << main->lastOutcome().refusal;
  } else {
    EXPECT_EQ(at(row.groupBox)->toolTip(), "");
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores. "Отопление" is in both lists but leads to GroupBox2 for air and GroupBox20 for
// waste, and only the first keeps entries.
INSTANTIATE_TEST_SUITE_P(Groups, EnterKey,
                         ::testing::Values(EnterCase{"HeatingEdit", "Воздух", "Отопление",
                                                     "GroupBox2", "Edit2", true},
                                           EnterCase{"HeatingClosedComboBox", "Воздух", "Отопление",
                                                     "GroupBox2", "ComboBox5", true},
                                           EnterCase{"WasteHeatingKeepsNoEntries", "Отходы",
                                                     "Отопление", "GroupBox20", "Edit24", false},
                                           EnterCase{"BreadKeepsNoEntries", "Воздух", "Хлеб",
                                                     "GroupBox1", "Edit1", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Going to the main window and back must only change the active form. Both the program's control
// and the widget are read at the end, since either could lose the choice alone.
TEST_F(MainWindowTest, ThePaymentWindowKeepsItsChoicesWhenTheUserReturnsToIt) {
  click(at("BitBtn1"));
  settle();
  ASSERT_TRUE(payment->isVisible());
  auto* resort = payment->find<QCheckBox>("CheckBox8");
  click(resort);
  EXPECT_TRUE(program->form4.CheckBox8.checked());
  main->activateWindow();
  settle();
  EXPECT_EQ(program->app.activeForm(), &program->form1.form);
  payment->activateWindow();
  settle();
  EXPECT_EQ(program->app.activeForm(), &program->form4.form);
  EXPECT_TRUE(program->form4.CheckBox8.checked());
  EXPECT_TRUE(resort->isChecked());
}

}  // namespace
}  // namespace gui_test
