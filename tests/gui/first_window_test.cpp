// The first window: the main window is shown once, finished (its menus, status bar and
// final title in place when it is first shown), and no other window is made before the
// user opens it.
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>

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

}  // namespace
}  // namespace gui_test
