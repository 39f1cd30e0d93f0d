// The resizable windows under a real window manager on screens of the sizes users have
// (1366×768, 1920×1080, and both at twice the size): each frame stays within the screen's
// available area, as it opens and maximised, and on a screen with room a maximised window
// gives it to its logs, grids and table. Run on an X display with openbox
// (tests/gui/under_openbox.sh); elsewhere the tests are skipped.
#include <QGuiApplication>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "LayoutAudit.h"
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
    structure().open();
    waitShown(structure());
  }
  gui::FeeStructureWindow& structure() const { return documents->feeStructure(); }
  std::vector<QWidget*> windows() const { return {main->window(), payment, &structure()}; }
  static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // The window manager has put its frame around the window.
  static void waitFramed(const QWidget* window) {
    EXPECT_TRUE(
        QTest::qWaitFor([window] { return window->frameGeometry() != window->geometry(); }, 5000));
  }
  // The frame as the window manager tells it (_NET_FRAME_EXTENTS, in the screen's pixels)
  // around the window's own area: Qt's frameGeometry() keeps the margins of the frame the
  // window had when it was first decorated, so a maximised window, whose borders openbox
  // takes off, may read as a pixel wider than the screen.
  static QRect frameOf(const QWidget* window) {
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
    if (!xprop.waitForFinished(5000)) return window->frameGeometry();
    const QString told = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const qsizetype equals = told.indexOf('=');
    const QStringList sides = told.mid(equals + 1).split(',');
    if (equals < 0 || sides.size() != 4) return window->frameGeometry();
    const qreal ratio = window->devicePixelRatioF();
    const auto side = [&](int i) { return qRound(sides[i].trimmed().toInt() / ratio); };
    return window->geometry().adjusted(-side(0), -side(2), side(1), side(3));
  }
  static void expectWithin(const QWidget* window) {
    // At twice the size a frame of an odd number of the screen's pixels is rounded to the
    // window's own: half a pixel either way.
    const int rounding = window->devicePixelRatioF() > 1 ? 1 : 0;
    const QRect screen = available().adjusted(-rounding, -rounding, rounding, rounding);
    const QRect frame = frameOf(window);
    EXPECT_TRUE(screen.contains(frame))
        << window->windowTitle().toStdString() << ": " << frame.x() << "," << frame.y() << " "
        << frame.width() << "×" << frame.height() << " in " << available().width() << "×"
        << available().height();
  }
  void maximise() const {
    for (QWidget* window : windows()) window->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
          const std::vector<QWidget*> all = windows();
          return std::ranges::all_of(all, [](const QWidget* w) { return w->isMaximized(); });
        },
        5000));
    // The maximised state is set at once, the new size comes in the window manager's
    // configure events, which a loaded machine may deliver well after it: wait for each frame
    // to fill the screen's available area (one that never does fails the checks after it).
    static_cast<void>(QTest::qWaitFor(
        [this] {
          const std::vector<QWidget*> all = windows();
          return std::ranges::all_of(all, [](const QWidget* w) {
            const int rounding = w->devicePixelRatioF() > 1 ? 1 : 0;
            const QSize frame = frameOf(w).size();
            return frame.width() >= available().width() - 2 * rounding &&
                   frame.height() >= available().height() - 2 * rounding;
          });
        },
        10000));
    settle();
  }
};

TEST_F(WindowManagerScreen, EachFrameIsWithinTheScreen) {
  for (const QWidget* window : windows()) {
    waitFramed(window);
    expectWithin(window);
  }
}

// Sizes and places kept on a larger screen than this one: the windows open inside it.
TEST_F(WindowManagerScreen, APlaceKeptOnALargerScreenIsClampedToThisOne) {
  documents.reset();  // the program ends, keeping its places
  session.reset();
  {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "ecofee", "ecofee");
    for (const QString form : {"Form1", "Form4"}) {
      settings.setValue(form + "/size", QSize(3000, 2000));
      settings.setValue(form + "/position", QPoint(900, 700));
      settings.setValue(form + "/maximized", false);
    }
  }
  launch();
  payment->show();
  waitShown(*payment);
  for (const QWidget* window : {main->window(), static_cast<QWidget*>(payment)}) {
    waitFramed(window);
    expectWithin(window);
  }
}

TEST_F(WindowManagerScreen, EachFrameIsWithinTheScreenMaximised) {
  maximise();
  for (const QWidget* window : windows()) expectWithin(window);
}

// As it opens, and maximised: its table's viewport holds eight rows beside both charts,
// whose texts are whole, and no column is out of sight where the window is 1200 px wide.
TEST_F(WindowManagerScreen, TheStructureHoldsEightRowsOfItsTableBesideTheCharts) {
  const auto expectWhole = [this] {
    SCOPED_TRACE(std::to_string(structure().width()) + "×" + std::to_string(structure().height()));
    QTableWidget& table = structure().table();
    EXPECT_GE(table.viewport()->height(), 8 * table.verticalHeader()->defaultSectionSize());
    for (QChartView* view : {&structure().rowsChart(), &structure().reportsChart()}) {
      EXPECT_TRUE(view->isVisible());
      for (const std::string& fault : auditChart(*view)) ADD_FAILURE() << fault;
    }
    if (structure().width() >= 1200) {
      EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    }
  };
  const auto grab = [this](const char* state) {
    const QRect screen = available();
    const std::string name = "FeeStructure." + std::to_string(screen.width()) + "x" +
                             std::to_string(screen.height()) + state + ".png";
    EXPECT_TRUE(structure().grab().save(QString::fromStdString((grabFolder() / name).string())));
  };
  waitFramed(&structure());
  settle();
  expectWhole();
  grab("");
  maximise();
  expectWhole();
  grab(".maximised");
}

TEST_F(WindowManagerScreen, MaximisedTheLogsGridsAndTableAreTallerThanDeclared) {
  if (available().height() < 1000) GTEST_SKIP() << "a screen without room to spare";
  maximise();
  EXPECT_GT(at("Memo2")->height(), 144);
  EXPECT_GT(at("ListBox1")->height(), 296);
  EXPECT_GT(payment->widgetOf("StringGrid1")->height(), 394);
  EXPECT_GT(payment->widgetOf("StringGrid5")->height(), 164);
  // The table's least height holds eight rows.
  EXPECT_GT(structure().table().height(), structure().table().minimumHeight());
}

}  // namespace
}  // namespace gui_test
