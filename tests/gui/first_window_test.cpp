// The first window: the main window is shown once, finished (its menus, status bar and
// final title in place when it is first shown), and no other window is made before the
// user opens it; a group's widgets are made as the group is first shown, and are then
// what they would have been had they been made at the start.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <fstream>
#include <map>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

// What the main window looked like as it was first shown.
class FirstShow : public QObject {
 public:
  FirstShow() { QApplication::instance()->installEventFilter(this); }
  ~FirstShow() override { QApplication::instance()->removeEventFilter(this); }
  FirstShow(const FirstShow&) = delete;
  FirstShow& operator=(const FirstShow&) = delete;

  int shows = 0;
  QString title;
  QSize size;
  QStringList menus;
  bool statusBar = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = dynamic_cast<gui::MainWindow*>(watched);
    if (window == nullptr || event->type() != QEvent::Show) return false;
    if (shows++ == 0) {
      title = window->windowTitle();
      size = window->size();
      for (const QAction* menu : window->menuBar()->actions()) menus << menu->text();
      statusBar = window->findChild<QStatusBar*>() != nullptr;
    }
    return false;
  }
};

class FirstWindow : public ProgramFixture {
 protected:
  void SetUp() override { prepare(); }
  // The structure window, a child of the main window once made (it has no meta-object
  // of its own for findChild to tell it by).
  gui::FeeStructureWindow* structureWindow() const {
    for (QObject* child : documents->mainWindow().children()) {
      if (auto* window = dynamic_cast<gui::FeeStructureWindow*>(child)) return window;
    }
    return nullptr;
  }
};

TEST_F(FirstWindow, TheMainWindowIsShownOnceAndFinished) {
  FirstShow first;
  launch();
  gui::MainWindow& window = documents->mainWindow();
  EXPECT_EQ(first.shows, 1);
  EXPECT_EQ(first.title, window.windowTitle());
  EXPECT_EQ(first.title.toStdString(), "Новое предприятие — ООО \"Зотрил\" --- расчет платы");
  EXPECT_EQ(first.size, window.size());
  QStringList menus;
  for (const QAction* menu : window.menuBar()->actions()) menus << menu->text();
  EXPECT_EQ(first.menus, menus);
  EXPECT_GE(menus.size(), 3);
  EXPECT_TRUE(first.statusBar);
}

TEST_F(FirstWindow, NoOtherWindowIsMadeAtStart) {
  makeProgram();
  EXPECT_EQ(gui::findView(program->tsave.form), nullptr);
  EXPECT_EQ(gui::findView(program->details.form), nullptr);
  EXPECT_EQ(gui::findView(program->form4.form), nullptr);
  EXPECT_EQ(structureWindow(), nullptr);
  // "Структура платы" makes its window as it opens it.
  documents->feeStructureAction().trigger();
  settle();
  const gui::FeeStructureWindow* structure = structureWindow();
  ASSERT_NE(structure, nullptr);
  EXPECT_TRUE(structure->isVisible());
  documents->feeStructure().close();
}

// What a control's widget shows, one line: whether hidden and enabled, its place in its
// container, its name, and its text or check.
std::string seen(const QWidget& w) {
  QString text;
  if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) text = edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(&w)) text = combo->currentText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
    text = button->text() + (button->isChecked() ? " [x]" : " [ ]");
  }
  const QRect r = w.geometry();
  return (w.isHidden() ? "hidden " : "shown ") + std::string(w.isEnabled() ? "enabled " : "") +
         std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height()) + " \"" + w.accessibleName().toStdString() + "\" " +
         text.toStdString();
}

// The controls whose widgets `view` has made, each with what it shows; their order of
// drawing within each container (the last drawn over the others); and the order the Tab
// key goes through them.
struct ViewState {
  std::map<std::string, std::string> shown;
  std::map<std::string, std::vector<std::string>> drawn;
  std::vector<std::string> tabs;
};

// The state of `view` over the controls `lazy` has made.
ViewState stateOf(const gui::FormView& view, const gui::FormView& lazy) {
  ViewState state;
  std::map<const QWidget*, std::string> names;
  for (const auto& control : view.form().controls()) {
    if (lazy.madeWidgetOf(*control) == nullptr) continue;
    const QWidget* w = view.madeWidgetOf(*control);
    if (w == nullptr) continue;
    names[w] = control->name();
  }
  for (const auto& [w, name] : names) {
    state.shown[name] = seen(*w);
    // A label's buddy, which a screen reader names its control by.
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->buddy()) {
      const auto buddy = names.find(label->buddy());
      state.shown[name] += " for " + (buddy != names.end() ? buddy->second : "?");
    }
  }
  for (const auto& [w, name] : names) {
    // A container by its control's name; a widget of the container's own between (a
    // page control's pages) by the control around it.
    std::string container = "(window)";
    for (const QWidget* up = w->parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (const auto found = names.find(up); found != names.end()) {
        container = found->second + (up == w->parentWidget() ? "" : " (inside)");
        break;
      }
    }
    std::vector<std::string>& order = state.drawn[container];
    if (!order.empty()) continue;
    for (const QObject* sibling : w->parentWidget()->children()) {
      const auto found = names.find(qobject_cast<const QWidget*>(sibling));
      if (found != names.end()) order.push_back(found->second);
    }
  }
  const QWidget* w = view.nextInFocusChain();
  for (int guard = 0; w != &view && guard < 10000; ++guard, w = w->nextInFocusChain()) {
    const auto found = names.find(w);
    if (found != names.end() && (w->focusPolicy() & Qt::TabFocus) != 0) {
      state.tabs.push_back(found->second);
    }
  }
  return state;
}

// Most of the main window is hidden at the start: the groups of the sources not chosen.
TEST_F(FirstWindow, AHiddenGroupHasNoWidgetsUntilShown) {
  launch();
  const ui::Control& edit = *program->form1.form.find("Edit2");
  EXPECT_EQ(main->madeWidgetOf(edit), nullptr);
  choose("ListBox1", "Отопление");
  settle();
  const QWidget* shown = main->madeWidgetOf(edit);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
}

// A screen reader walks the hidden controls too: as one comes on, every widget is made.
TEST_F(FirstWindow, AScreenReaderFindsTheHiddenGroups) {
  launch();
  const ui::Control& edit = *program->form1.form.find("Edit2");
  ASSERT_EQ(main->madeWidgetOf(edit), nullptr);
  QAccessible::setActive(true);
  const QWidget* made = main->madeWidgetOf(edit);
  QAccessible::setActive(false);
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->isVisible());
}

// A second view of the main form with every widget made at once; the main window, grown
// first so that the controls that follow its edges move, makes its widgets as the user
// shows them. After the same actions both show the same.
TEST_F(FirstWindow, AGroupMadeWhenShownIsAsIfMadeAtTheStart) {
  launch();
  gui::MainWindow& window = documents->mainWindow();
  window.resize(window.size() + QSize(90, 60));
  settle();
  gui::FormView eager(program->app, program->form1.form);
  for (const auto& control : program->form1.form.controls()) eager.widgetOf(*control);
  eager.show();
  eager.resize(main->size());
  settle();
  // Welding is declared after heating: its group is made first here.
  choose("ListBox1", "Сварка");
  settle();
  ASSERT_NE(main->madeWidgetOf(*program->form1.form.find("ComboBox14")), nullptr);
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  typeInto(at("Edit2"), "120");
  settle();
  const ViewState lazy = stateOf(*main, *main);
  const ViewState all = stateOf(eager, *main);
  for (const auto& [name, shown] : lazy.shown) EXPECT_EQ(shown, all.shown.at(name)) << name;
  EXPECT_EQ(lazy.drawn, all.drawn);
  EXPECT_EQ(lazy.tabs, all.tabs);
  EXPECT_GT(lazy.tabs.size(), 8U);
}

// A document opened at the start replaces the program the window was made for: the
// groups it shows get their widgets, showing what it typed.
TEST_F(FirstWindow, ADocumentOpenedAtTheStartShowsItsGroup) {
  const std::filesystem::path file = home / "Котельная.ecofee";
  std::ofstream(file, std::ios::binary)
      << "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n"
         "select Form1.ComboBox1 \"ВОДОГРЕЙНЫЙ\"\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
         "type Form1.Edit2 120\n";
  launch({QString::fromStdString(file.string())});
  const auto* edit =
      qobject_cast<QLineEdit*>(main->madeWidgetOf(*program->form1.form.find("Edit2")));
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isVisible());
  EXPECT_EQ(edit->text(), "120");
}

}  // namespace
}  // namespace gui_test
