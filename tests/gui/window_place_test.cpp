// Where the resizable windows open: where the user left them, inside the screen as it is
// now, never smaller than declared; kept in the program's settings file.
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "ProgramFixture.h"
#include "gui/WindowPlaces.h"

namespace gui_test {
namespace {

struct ClampCase {
  const char* name;
  QRect saved;
  QRect expected;
};

// A screen of 1366×768 below a panel of 24 px, a least size of 864×576 and a frame of 4
// px with a 32 px title bar.
constexpr QRect kAvailable{0, 24, 1366, 744};
constexpr QSize kLeast{864, 576};
constexpr QMargins kFrame{4, 32, 4, 4};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampTest, TheFrameStaysOnTheScreen) {
  EXPECT_EQ(gui::clampedPlace(GetParam().saved, kLeast, kAvailable, kFrame), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ClampTest,
    ::testing::Values(
        ClampCase{"Inside", QRect(100, 50, 900, 600), QRect(100, 50, 900, 600)},
        ClampCase{"LargerThanTheScreen", QRect(0, 0, 1920, 1080), QRect(0, 24, 1358, 708)},
        ClampCase{"OffTheRightAndBelow", QRect(1200, 700, 900, 600), QRect(458, 132, 900, 600)},
        ClampCase{"LeftOfAndAboveTheScreen", QRect(-500, -300, 900, 600), QRect(0, 24, 900, 600)},
        ClampCase{"SmallerThanDeclared", QRect(10, 30, 300, 200), QRect(10, 30, 864, 576)}),
    [](const auto& info) { return std::string(info.param.name); });

class WindowPlaceTest : public ProgramFixture {
 protected:
  void SetUp() override { prepare(); }
  static QSettings settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "ecofee", "ecofee");
  }
};

// The screen may be smaller than the window's declared size (the offscreen one is
// 800×600): then the declared size holds, and the window's corner is the screen's.
TEST_F(WindowPlaceTest, ASavedPlaceLargerThanTheScreenIsClamped) {
  settings().setValue("Form1/size", QSize(5000, 4000));
  settings().setValue("Form1/position", QPoint(-300, -200));
  launch();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QWidget* frame = main->window();
  EXPECT_LE(frame->width(), std::max(screen.width(), frame->minimumWidth()));
  EXPECT_LE(frame->height(), std::max(screen.height(), frame->minimumHeight()));
  EXPECT_GE(frame->x(), screen.x());
  EXPECT_GE(frame->y(), screen.y());
  EXPECT_LT(frame->width(), 5000);
}

TEST_F(WindowPlaceTest, TheWindowsAreKeptAsTheyWereLeftAndComeBackMaximized) {
  launch();
  main->window()->showMaximized();
  payment->show();
  waitShown(*payment);
  payment->move(40, 30);
  settle();
  const QSize left = payment->size();
  documents.reset();  // the program ends
  EXPECT_TRUE(settings().value("Form1/maximized").toBool());
  EXPECT_FALSE(settings().value("Form4/maximized").toBool());
  EXPECT_EQ(settings().value("Form4/size").toSize(), left);
  EXPECT_TRUE(settings().contains("Form4/position"));
  session.reset();
  launch();
  EXPECT_TRUE(main->window()->isMaximized());
  EXPECT_FALSE(payment->isMaximized());
}

}  // namespace
}  // namespace gui_test
