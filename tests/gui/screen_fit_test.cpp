// The resizable windows under a real window manager on screens of the sizes users have
// (1366×768, 1920×1080): each frame stays within the screen's available area, and on a
// screen with room a maximised window gives it to its logs and grids. Run on an X display
// with openbox (tests/gui/under_openbox.sh); elsewhere the tests are skipped.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

class WindowManagerScreen : public ProgramFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") {
      GTEST_SKIP() << "needs an X display with a window manager";
    }
    ProgramFixture::SetUp();
    payment->show();
    waitShown(*payment);
  }
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The window manager has put its frame around the window.
  static void waitFramed(const QWidget* window) {
    EXPECT_TRUE(
        QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 5000));
  }
};

TEST_F(WindowManagerScreen, EachFrameIsWithinTheScreen) {
  for (const QWidget* window : {main->window(), static_cast<QWidget*>(payment)}) {
    waitFramed(window);
    EXPECT_TRUE(available().contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "×" << window->frameGeometry().height();
  }
}

TEST_F(WindowManagerScreen, MaximisedTheLogsAndGridsAreTallerThanDeclared) {
  if (available().height() < 1000) GTEST_SKIP() << "a screen without room to spare";
  main->window()->showMaximized();
  payment->showMaximized();
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return main->window()->isMaximized() && payment->isMaximized(); }, 5000));
  QTest::qWait(200);  // the window manager's configure events
  EXPECT_GT(at("Memo2")->height(), 144);
  EXPECT_GT(at("ListBox1")->height(), 296);
  EXPECT_GT(payment->widgetOf("StringGrid1")->height(), 394);
  EXPECT_GT(payment->widgetOf("StringGrid5")->height(), 164);
}

}  // namespace
}  // namespace gui_test
