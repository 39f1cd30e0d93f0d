// The document on the desktop: the menus and their shortcuts in every window, the title
// with the document's name and its changed mark, the question before a changed document
// is given up, the document's undo on Ctrl+Z inside an edit, the windows rebound to the
// program that an open or an undo puts in place, the recovery question and the file
// named on the command line.
#include <fcntl.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <ctime>
#include <fstream>

#include "ProgramFixture.h"
#include "support/FileTimes.h"

namespace gui_test {
namespace {

// Typed out here instead of read from the program, so that a changed caption fails every title
// check.
const QString kAppTitle = QStringLiteral("ООО \"Зотрил\" --- расчет платы");

// Callers put the changed mark into `before` themselves: titled("Зотрил.ecofee*") expects the
// name, the star, a spaced long dash and then the caption.
QString titled(const QString& before) {
  return before + QStringLiteral(" — ") + kAppTitle;
}

// TearDown compares this text exactly with the boxes shown. The name goes in without the star,
// even while the title carries one.
std::string question(const std::string& name) {
  return "Сохранить изменения в «" + name + "»?";
}

// A file that can't be opened reads as an empty string, so a missing save shows up as a failed
// search for text and not as an exception.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is on disk before the caller's next step.
void writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A document of two actions: the heating list chosen, its group switched on.
const std::string kHeatingDocument =
    "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n";

class DocumentTest : public ProgramFixture {
 protected:
  gui::MainWindow& frame() const { return documents->mainWindow(); }
  QString title() const { return frame().windowTitle(); }
  // Goes through the menu's own action, so the command's dialogs come up as they do for the user.
  // Queue their answers in `watch` before the call, because they are needed while the command
  // runs.
  void trigger(gui::Command command) {
    documents->action(command).trigger();
    settle();
  }
  // A step of the document: the heating group switched on.
  void switchOnHeating() {
    // The list comes first because the check box is shown only once heating is chosen. The click
    // toggles, so this helper switches the group off again if it is already on.
    choose("ListBox1", "Отопление");
    click(at("CheckBox6"));
    settle();
  }
  // Asks the program and not the check box. `program` looks up the session's current program at
  // each use, so this stays right after an undo or an open has replaced it; tests compare the
  // widget separately.
  bool heatingOn() const { return program->form1.groups.toplivo.CheckBox6.checked(); }
  void saveAs(const std::filesystem::path& path) {
    // The path is queued first, since the command opens the file dialog at once. Afterwards the
    // document bears this file's name and counts as unchanged.
    watch.expectFile(path);
    trigger(gui::Command::SaveAs);
  }
  // "РАСЧЕТ": the payment window comes up and is the active one.
  void openPayment() {
    // `payment` is bound at launch, before this click makes its window visible.
    click(at("BitBtn1"));
    settle();
    ASSERT_TRUE(payment->isVisible());
  }
  // Activation is a request that takes effect with later events, so settle() has to run before a
  // test sets the focus or sends keys.
  void userActivates(QWidget* window) {
    window->activateWindow();
    settle();
  }
};

// Follows one document through naming, saving and undo. The mark depends on the distance from the
// saved point and not on whether something was ever done: undo back to that point clears it, redo
// sets it again.
TEST_F(DocumentTest, TheTitleNamesTheDocumentAndMarksItChangedUntilSaved) {
  EXPECT_EQ(title(), titled("Новое предприятие"));
  choose("ListBox1", "Отопление");
  EXPECT_EQ(title(), titled("Новое предприятие")) << "navigation changes nothing";
  click(at("CheckBox6"));
  EXPECT_EQ(title(), titled("Новое предприятие*"));
  saveAs(home / "Зотрил.ecofee");
  EXPECT_EQ(title(), titled("Зотрил.ecofee"));
  // This switches the group off again. The form looks as it did at the start, but the file holds
  // the first click, so the document counts as changed.
  click(at("CheckBox6"));
  EXPECT_EQ(title(), titled("Зотрил.ecofee*"));
  trigger(gui::Command::Undo);
  EXPECT_EQ(title(), titled("Зотрил.ecofee")) << "undone back to the saved point";
  trigger(gui::Command::Redo);
  EXPECT_EQ(title(), titled("Зотрил.ecofee*"));
}

TEST_F(DocumentTest, UndoAndRedoAreOffWhileThereIsNothingToTakeBackOrPutBack) {
  // The references stay good through the undo below, because the actions belong to the desktop and
  // not to the program that the undo replaces.
  QAction& undo = documents->action(gui::Command::Undo);
  QAction& redo = documents->action(gui::Command::Redo);
  EXPECT_FALSE(undo.isEnabled());
  EXPECT_FALSE(redo.isEnabled());
  choose("ListBox1", "Отопление");
  EXPECT_FALSE(undo.isEnabled()) << "navigation is no step";
  click(at("CheckBox6"));
  EXPECT_TRUE(undo.isEnabled());
  trigger(gui::Command::Undo);
  EXPECT_FALSE(heatingOn());
  EXPECT_FALSE(undo.isEnabled());
  EXPECT_TRUE(redo.isEnabled());
  // The same step as the one taken back, but made by hand: it counts as new and drops the redo.
  // The list has to be chosen again because the undo took that choice away too.
  switchOnHeating();
  EXPECT_FALSE(redo.isEnabled()) << "a new step clears what could be put back";
}

// Each shortcut reaches its command from a control of the main window or of the payment
// window. The document is changed with a step to undo and one to put back, so that every
// command is on; a question or file dialog that a command opens is taken back.
enum class Where { MainWindow, PaymentWindow };
// `keys` is text that QKeySequence parses, `where` is the window that gets the key press, and
// `command` is the one command that may run.
struct Shortcut {
  std::string name;
  std::string keys;
  Where where;
  gui::Command command;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in its messages
// instead of the bytes of the struct.
void PrintTo(const Shortcut& row, std::ostream* out) {
  *out << row.name;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ShortcutTest : public DocumentTest, public ::testing::WithParamInterface<Shortcut> {};

TEST_P(ShortcutTest, ReachesItsCommandInEveryWindow) {
  const Shortcut& row = GetParam();
  switchOnHeating();
  openPayment();
  click(payment->widgetOf("CheckBox8"));  // "Курортная зона", a step
  // Takes back only the click on CheckBox8: the heating step is left for Undo and the document
  // stays changed.
  trigger(gui::Command::Undo);
  // A disabled action ignores its shortcut, so without these checks a wrong setup would look like
  // a key that got lost.
  ASSERT_TRUE(documents->action(gui::Command::Undo).isEnabled());
  ASSERT_TRUE(documents->action(gui::Command::Redo).isEnabled());
  ASSERT_TRUE(session->changed());

  // The recorders are connected after the setup's own Undo, so `ran` holds only what the key press
  // starts.
  std::vector<gui::Command> ran;
  for (const gui::Command command :
       {gui::Command::New, gui::Command::Open, gui::Command::Save, gui::Command::SaveAs,
        gui::Command::Exit, gui::Command::Undo, gui::Command::Redo}) {
    QObject::connect(&documents->action(command), &QAction::triggered, frame().menuBar(),
                     [&ran, command] { ran.push_back(command); });
  }
  // New, Open and Exit ask about the changed document first, and "Отмена" ends them there, so Open
  // needs no file answer. Save goes to the file dialog like SaveAs because the document has no
  // file yet; the empty path dismisses it. Undo and Redo ask nothing. File dialogs don't belong in
  // `expectedBoxes`.
  switch (row.command) {
    case gui::Command::New:
    case gui::Command::Open:
    case gui::Command::Exit:
      watch.expectQuestion("Отмена");
      expectedBoxes = {question("Новое предприятие")};
      break;
    case gui::Command::Save:
    case gui::Command::SaveAs:
      watch.expectFile({});
      break;
    default:
      break;
  }
  QWidget* target =
      row.where == Where::MainWindow ? at("ListBox1") : payment->widgetOf("StringGrid1");
  // openPayment() left the payment window active, and Qt matches shortcuts against the active
  // window, so the target's window has to come forward before the key is sent.
  userActivates(target->window());
  target->setFocus();
  QTest::keySequence(target, QKeySequence(QString::fromStdString(row.keys)));
  settle();
  // Compares the whole list, so a second command or a second run fails as well. Two actions
  // claiming the same keys would also fail: Qt treats that as ambiguous and triggers neither,
  // which leaves the list empty.
  EXPECT_EQ(ran, std::vector<gui::Command>{row.command});
  EXPECT_TRUE(frame().isVisible()) << "every question was taken back";
}

// The lambda turns each row's name into the test's suffix, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        Shortcut{"NewInThePaymentWindow", "Ctrl+N", Where::PaymentWindow, gui::Command::New},
        Shortcut{"OpenInTheMainWindow", "Ctrl+O", Where::MainWindow, gui::Command::Open},
        Shortcut{"SaveInThePaymentWindow", "Ctrl+S", Where::PaymentWindow, gui::Command::Save},
        Shortcut{"SaveAsInTheMainWindow", "Ctrl+Shift+S", Where::MainWindow, gui::Command::SaveAs},
        Shortcut{"ExitInThePaymentWindow", "Ctrl+Q", Where::PaymentWindow, gui::Command::Exit},
        Shortcut{"UndoInThePaymentWindow", "Ctrl+Z", Where::PaymentWindow, gui::Command::Undo},
        Shortcut{"RedoByCtrlYInTheMainWindow", "Ctrl+Y", Where::MainWindow, gui::Command::Redo},
        Shortcut{"RedoByCtrlShiftZInThePaymentWindow", "Ctrl+Shift+Z", Where::PaymentWindow,
                 gui::Command::Redo}),
    [](const auto& info) { return info.param.name; });

// Closing the main window with a changed document asks first.
struct CloseCase {
  std::string name;
  bool change;       // the saved document changed before the close
  QString answer;    // the button of the question; empty: no question expected
  bool closed;       // the program ends
  bool savedWithIt;  // the file holds the change afterwards
};

void PrintTo(const CloseCase& row, std::ostream* out) {
  *out << row.name;
}

class CloseTest : public DocumentTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, AsksAboutAChangedDocument) {
  const CloseCase& row = GetParam();
  const std::filesystem::path file = home / "Зотрил.ecofee";
  choose("ListBox1", "Отопление");
  // The file now holds the list choice but no CheckBox6, so finding that name in it later proves
  // that the close saved the change.
  saveAs(file);
  if (row.change) click(at("CheckBox6"));
  // With an empty answer nothing is queued and `expectedBoxes` stays empty, so TearDown fails the
  // test if a question comes up after all.
  if (!row.answer.isEmpty()) {
    watch.expectQuestion(row.answer);
    expectedBoxes = {question("Зотрил.ecofee")};
  }
  frame().close();
  settle();
  // The program's form and the window on screen must agree: the one is hidden exactly when the
  // other is.
  EXPECT_EQ(!program->form1.form.shown(), row.closed);
  EXPECT_EQ(frame().isVisible(), !row.closed);
  EXPECT_EQ(readFile(file).find("CheckBox6") != std::string::npos, row.savedWithIt);
  if (!row.closed) {
    EXPECT_EQ(title(), titled("Зотрил.ecofee*"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CloseTest,
    ::testing::Values(CloseCase{"UnchangedClosesWithoutAQuestion", false, "", true, false},
                      CloseCase{"YesSavesAndCloses", true, "Да", true, true},
                      CloseCase{"NoClosesWithoutSaving", true, "Нет", true, false},
                      CloseCase{"CancelKeepsTheWindowAndTheChange", true, "Отмена", false, false}),
    [](const auto& info) { return info.param.name; });

// "Новый" and "Открыть…" give up the document only after the question, and "Отмена"
// keeps it; "Да" without a file asks where to save it first.
TEST_F(DocumentTest, NewAsksFirstAndYesSavesAnUnnamedDocumentWhereTheUserSays) {
  switchOnHeating();
  watch.expectQuestion("Отмена");
  trigger(gui::Command::New);
  EXPECT_TRUE(heatingOn());
  watch.expectQuestion("Да");
  // Queued after the "Да", in the order the two come up: the question first, then the file dialog,
  // as this document has no file.
  watch.expectFile(home / "Новое.ecofee");
  trigger(gui::Command::New);
  expectedBoxes = {question("Новое предприятие"), question("Новое предприятие")};
  EXPECT_FALSE(heatingOn());
  // The name chosen in the dialog belonged to the document given up; the new one starts unnamed
  // and unmarked.
  EXPECT_EQ(title(), titled("Новое предприятие"));
  EXPECT_NE(readFile(home / "Новое.ecofee").find("click Form1.CheckBox6"), std::string::npos);
}

TEST_F(DocumentTest, CtrlZInAnEditIsTheDocumentsUndo) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  choose("ComboBox5", "УГОЛЬ");
  auto* edit = qobject_cast<QLineEdit*>(at("Edit2"));
  ASSERT_TRUE(edit->isEnabled());
  // Taken from the widget so that the test doesn't depend on which value the edit starts with.
  const QString before = edit->text();
  typeInto(edit, "100");
  ASSERT_EQ(edit->text(), "100");
  const QRect place = frame().geometry();

  // Sent to the edit itself, because QLineEdit has an undo of its own on this key that must not
  // get it. One press has to take back the whole "100", in the program and on screen.
  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  settle();
  EXPECT_EQ(program->form1.form.find("Edit2")->text(), before.toStdString());
  EXPECT_EQ(edit->text(), before);
  EXPECT_TRUE(documents->action(gui::Command::Redo).isEnabled())
      << "the document's undo, not the edit's own, which would be a step of typing";
  EXPECT_EQ(at("Edit2"), edit) << "the same widget shows the new program";
  EXPECT_EQ(QApplication::focusWidget(), edit);
  EXPECT_EQ(frame().geometry(), place);

  QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  EXPECT_EQ(edit->text(), "100");
  EXPECT_EQ(program->form1.form.find("Edit2")->text(), "100");
}

// The context menu of an edit: Qt's standard one, or the edit's own that offers the
// group's "Добавить" first; neither offers the edit's own undo and redo.
struct EditMenuCase {
  std::string name;
  Where where;
  std::string edit;
  QString first;  // the first item
};

void PrintTo(const EditMenuCase& row, std::ostream* out) {
  *out << row.name;
}

class EditMenuTest : public DocumentTest, public ::testing::WithParamInterface<EditMenuCase> {};

TEST_P(EditMenuTest, LeavesOutTheEditsOwnUndo) {
  const EditMenuCase& row = GetParam();
  gui::FormView* view = main;
  if (row.where == Where::MainWindow) {
    // The amount edit has to be enabled to show its menu; the group and the two choices prepare
    // that, and the assert below confirms it.
    switchOnHeating();
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
  } else {
    openPayment();
    view = payment;
  }
  QWidget* edit = view->widgetOf(row.edit);
  ASSERT_TRUE(edit->isVisible() && edit->isEnabled());
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), edit->mapToGlobal(QPoint(4, 4)));
  // sendEvent() returns only when the edit has handled the event, so the menu must open without a
  // loop of its own for the test to go on and look it up.
  QApplication::sendEvent(edit, &event);
  settle();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    // Drops the mnemonic mark and the shortcut after the tab: a text such as "&Вставить\tCtrl+V"
    // becomes "Вставить".
    if (!action->isSeparator()) texts.push_back(action->text().remove('&').section('\t', 0, 0));
  }
  menu->close();
  const std::string shown = texts.join(", ").toStdString();
  // value(0) gives an empty string for an empty menu, so the comparison fails with a message
  // instead of reading past the end.
  EXPECT_EQ(texts.value(0), row.first) << shown;
  EXPECT_FALSE(texts.contains("Отменить действие")) << shown;
  EXPECT_FALSE(texts.contains("Повторить действие")) << shown;
  // Also shows that the standard items are in Russian; with other texts the two checks above would
  // pass whatever the menu offered.
  EXPECT_TRUE(texts.contains("Вставить")) << shown;
}

INSTANTIATE_TEST_SUITE_P(Edits, EditMenuTest,
                         ::testing::Values(EditMenuCase{"AnAmountThatEnterAdds", Where::MainWindow,
                                                        "Edit2", "Добавить"},
                                           EditMenuCase{"ACoefficientOfThePaymentWindow",
                                                        Where::PaymentWindow, "Edit5", "Вырезать"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DocumentTest, AfterAnUndoTheSameWindowsWorkOnTheNewProgram) {
  switchOnHeating();
  const app::Program* before = &*program;
  QWidget* check = at("CheckBox6");
  trigger(gui::Command::Undo);
  ASSERT_NE(&*program, before);
  EXPECT_EQ(&main->form(), &program->form1.form);
  EXPECT_EQ(&payment->form(), &program->form4.form);
  EXPECT_EQ(at("CheckBox6"), check);
  EXPECT_FALSE(qobject_cast<QCheckBox*>(check)->isChecked());
  // The choice of the list is not the step's: the group stays on show.
  EXPECT_TRUE(check->isVisible());
  switchOnHeating();
  EXPECT_TRUE(heatingOn()) << "the click reached the new program";
  EXPECT_TRUE(qobject_cast<QCheckBox*>(check)->isChecked());
}

// "Сброс" asks nothing: the status bar says how to take it back, and the undo does.
TEST_F(DocumentTest, ResetSaysHowToUndoIt) {
  switchOnHeating();
  click(at("BitBtn2"));
  settle();
  EXPECT_FALSE(heatingOn());
  EXPECT_EQ(frame().status().text(), "Предприятие очищено. Отменить: Ctrl+Z");
  trigger(gui::Command::Undo);
  EXPECT_TRUE(heatingOn());
}

TEST_F(DocumentTest, OpeningShowsTheDocumentInTheSameWindows) {
  const std::filesystem::path file = home / "Зотрил.ecofee";
  switchOnHeating();
  openPayment();
  // Saved with the heating on and the payment window up, so that opening the file has both to
  // bring back. New then asks nothing, because the document is unchanged.
  saveAs(file);
  trigger(gui::Command::New);
  EXPECT_FALSE(payment->isVisible());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
  QWidget* paymentWindow = payment->window();
  const QRect place = frame().geometry();

  watch.expectFile(file);
  trigger(gui::Command::Open);
  EXPECT_EQ(title(), titled("Зотрил.ecofee"));
  EXPECT_EQ(&payment->form(), &program->form4.form);
  EXPECT_EQ(payment->window(), paymentWindow);
  EXPECT_TRUE(payment->isVisible());
  EXPECT_TRUE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
  EXPECT_EQ(frame().geometry(), place);
}

TEST_F(DocumentTest, TheLastFiveDocumentsAreOfferedNewestFirst) {
  // Six saves for five places: "a", the oldest, drops out of the list.
  for (const char* name : {"a", "b", "c", "d", "e", "f"})
    saveAs(home / (std::string(name) + ".ecofee"));
  std::vector<std::string> shown;
  for (const QAction* item : documents->recentActions())
    shown.push_back(item->text().toStdString());
  const std::string dir = home.string() + "/";
  EXPECT_EQ(shown, (std::vector<std::string>{"&1 " + dir + "f.ecofee", "&2 " + dir + "e.ecofee",
                                             "&3 " + dir + "d.ecofee", "&4 " + dir + "c.ecofee",
                                             "&5 " + dir + "b.ecofee"}));
  // Index 2 of f, e, d, c, b is d. Opening it moves it to the front, so the list is fetched again
  // for the last check.
  documents->recentActions()[2]->trigger();
  settle();
  EXPECT_EQ(title(), titled("d.ecofee"));
  EXPECT_EQ(documents->recentActions().front()->text().toStdString(), "&1 " + dir + "d.ecofee");
}

// What the program finds at start: a journal left by a program that ended without
// removing it, a file named on the command line.
class StartTest : public DocumentTest {
 protected:
  // Only the folders are made here. Each test lays out its files first and then calls launch()
  // itself, since the journals and the command line are looked at during the start.
  void SetUp() override { prepare(); }
  std::filesystem::path orphan() const { return state / "ecofee" / "recovery-999999.ecofee"; }
  void leaveOrphan(const std::string& text) {
    // prepare() makes the state folder but not the program's folder inside it.
    std::filesystem::create_directories(orphan().parent_path());
    writeFile(orphan(), text);
  }
};

struct RecoveryCase {
  std::string name;
  std::string fileLine;  // the journal's, after its format line; empty: never saved
  QString answer;
  QString title;
  bool heating;
};

void PrintTo(const RecoveryCase& row, std::ostream* out) {
  *out << row.name;
}

class RecoveryTest : public StartTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(RecoveryTest, AsksAboutTheUnsavedDataOfAnEndedProgram) {
  const RecoveryCase& row = GetParam();
  std::string text = kHeatingDocument;
  if (!row.fileLine.empty()) text.insert(text.find('\n') + 1, row.fileLine + "\n");
  // The file has to be written before its time is set, because writing stamps it with the present
  // and the question shows the file's time.
  leaveOrphan(text);
  // Written at 14:05 on 3 March 2025, local time.
  ASSERT_TRUE(test_support::setLocalTime(orphan(), 2025, 3, 3, 14, 5));
  watch.expectQuestion(row.answer);
  const std::string name = row.fileLine.empty() ? "Новое предприятие" : "Зотрил.ecofee";
  expectedBoxes = {"Восстановить несохраненные изменения в «" + name + "» (03.03.2025 14:05)?"};
  launch();
  EXPECT_EQ(title(), titled(row.title));
  EXPECT_EQ(heatingOn(), row.heating);
  EXPECT_EQ(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked(), row.heating);
  EXPECT_FALSE(std::filesystem::exists(orphan())) << "asked once";
}

// The file named in the second row lies in a folder that isn't there, and the title still shows
// its last part: the name comes from the journal, without that file being read. A restored
// document carries the star, as its changes are in no file yet.
INSTANTIATE_TEST_SUITE_P(
    Answers, RecoveryTest,
    ::testing::Values(RecoveryCase{"YesOpensItUnsaved", "", "Да", "Новое предприятие*", true},
                      RecoveryCase{"YesOpensItUnderItsFilesName",
                                   "# file \"/nowhere/Зотрил.ecofee\" 1700000000000000000 70", "Да",
                                   "Зотрил.ecofee*", true},
                      RecoveryCase{"NoStartsEmpty", "", "Нет", "Новое предприятие", false}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartTest, AJournalWithNothingAfterItsSavedPointIsNoQuestion) {
  // The marker is the last line, so no action follows it. The journal is removed without a
  // question, and its actions are not replayed into the new document.
  leaveOrphan(kHeatingDocument + "# saved\n");
  launch();
  EXPECT_EQ(title(), titled("Новое предприятие"));
  EXPECT_FALSE(std::filesystem::exists(orphan()));
}

TEST_F(StartTest, TheFileOnTheCommandLineIsOpened) {
  const std::filesystem::path file = home / "Зотрил.ecofee";
  writeFile(file, kHeatingDocument);
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), titled("Зотрил.ecofee"));
  EXPECT_TRUE(heatingOn());
  EXPECT_TRUE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
}

// A line that nobody ran in the program (typed by hand) tells its box once, after the
// replay, and the document opens.
TEST_F(StartTest, ARefusedLineIsToldInOneBoxAfterTheReplay) {
  const std::filesystem::path file = home / "Зотрил.ecofee";
  writeFile(file, kHeatingDocument +
                      "select Form1.ComboBox1 \"ВОДОГРЕЙНЫЙ\"\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
                      "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n");
  expectedBoxes = {
      "Действия, отклоненные при открытии:\nстрока 7: \"9O0\" не является числом. (введено в "
      "строке 6: type Form1.Edit2 9O0)"};
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), titled("Зотрил.ecofee"));
  EXPECT_TRUE(heatingOn());
}

// A document whose line 6 cannot be done (no payment window yet): the error box, then
// the offer of lines 1 to 5, which "Да" opens as an unsaved copy with a recovery journal.
// A document whose line 6 cannot be done (no payment window yet), named on the command
// line: the error box, then the offer of lines 1 to 5, which "Да" opens as an unsaved copy
// with a recovery journal.
struct OfferCase {
  std::string name;
  std::string document;
  std::string error;  // after "Не удалось открыть «PATH»: "
  QString answer;     // empty: no offer
  QString title;
};

void PrintTo(const OfferCase& row, std::ostream* out) {
  *out << row.name;
}

class OfferTest : public StartTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, OffersWhatStandsBeforeTheStoppedLine) {
  const OfferCase& row = GetParam();
  const std::filesystem::path file = home / "Зотрил.ecofee";
  writeFile(file, row.document);
  expectedBoxes = {"Не удалось открыть «" + file.string() + "»: " + row.error};
  if (!row.answer.isEmpty()) {
    watch.expectQuestion(row.answer);
    expectedBoxes.push_back("Открыть документ до строки 6?");
  }
  launch({QString::fromStdString(file.string())});
  EXPECT_EQ(title(), titled(row.title));
  EXPECT_FALSE(session->hasFile());
  EXPECT_FALSE(session->changed());
  const bool copied = row.answer == QStringLiteral("Да");
  EXPECT_EQ(heatingOn(), copied);
  EXPECT_EQ(readFile(file), row.document) << "the original as it was";
  // The program's one journal: the copy's lines, no file named.
  std::vector<std::filesystem::path> journals;
  for (const auto& item : std::filesystem::directory_iterator(state / "ecofee")) {
    if (item.path().extension() == ".ecofee") journals.push_back(item.path());
  }
  ASSERT_EQ(journals.size(), 1u);
  EXPECT_EQ(readFile(journals.front()), session->journal().text());
  EXPECT_EQ(session->journal().text().starts_with(kHeatingDocument), copied);
}

const std::string kStopsAtLine6 = kHeatingDocument +
                                  "select Form1.ComboBox1 #1\nselect Form1.ComboBox5 #0\n"
                                  "select Form4.PageControl1 \"Воздух\"\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, OfferTest,
    ::testing::Values(OfferCase{"YesOpensTheLinesBefore", kStopsAtLine6,
                                "строка 6: окно Form4 не показано", "Да",
                                "Зотрил.ecofee (до строки 6)"},
                      OfferCase{"NoOpensNothing", kStopsAtLine6, "строка 6: окно Form4 не показано",
                                "Нет", "Новое предприятие"},
                      OfferCase{"NoOfferWhereTheReadCheckFails", kStopsAtLine6 + "dump totals\n",
                                "строка 7: в документе не бывает команды «dump»", "",
                                "Новое предприятие"}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartTest, AFileOnTheCommandLineThatCannotBeOpenedIsAnErrorBox) {
  const std::string file = (home / "нет.ecofee").string();
  // Here the whole path is named, unlike in the questions, which give only the file's name.
  expectedBoxes = {"Не удалось открыть «" + file + "»: файл не найден"};
  launch({QString::fromStdString(file)});
  // Guards front() below. TearDown compares only the texts of the boxes, so the icon is checked
  // here.
  ASSERT_EQ(watch.boxes().size(), 1u);
  EXPECT_EQ(watch.boxes().front().icon, QMessageBox::Critical);
  EXPECT_EQ(title(), titled("Новое предприятие"));
}

}  // namespace
}  // namespace gui_test
