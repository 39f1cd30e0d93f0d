// The program under a real window manager, as on a desktop: the window manager activates
// a window as it appears and when the user switches to it. Run on an X display with
// openbox (tests/gui/under_openbox.sh); elsewhere the tests are skipped.
#include <QGuiApplication>
#include <QProcess>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

// A coal boiler computed, and on the air tab of the payment window two limits and the
// resort zone, saved with the payment window active.
const std::string kLimitsDocument =
    "# ecofee document 1\n"
    "select Form1.ListBox1 \"Отопление\"\n"
    "click Form1.CheckBox6\n"
    "select Form1.ComboBox1 \"ВОДОГРЕЙНЫЙ\"\n"
    "select Form1.ComboBox5 \"УГОЛЬ\"\n"
    "type Form1.Edit2 100\n"
    "popup Form1.GroupBox2 Добавить\n"
    "click Form1.BitBtn1\n"
    "select Form4.PageControl1 \"Воздух\"\n"
    "cell Form4.StringGrid1 1 \"Оксид азота\" 0,5\n"
    "cell Form4.StringGrid1 2 \"Оксид азота\" 0,7\n"
    "click Form4.CheckBox8\n"
    "# saved\n";

class WindowManager : public ProgramFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") {
      GTEST_SKIP() << "needs an X display with a window manager";
    }
    prepare();
    document = folder / "lim.ecofee";
    std::ofstream(document, std::ios::binary) << kLimitsDocument;
    launch({QString::fromStdString(document.string())});
  }

  // The user switches to the window through the window manager, as a click on its frame
  // or the task bar does.
  void activateThroughWindowManager(gui::FormView* view, const ui::Form& form) {
    const QString id = QString::number(view->window()->winId());
    EXPECT_EQ(QProcess::execute("xdotool", {"windowactivate", "--sync", id}), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          settle();
          return program->app.activeForm() == &form;
        },
        5000))
        << form.name();
  }

  // The window titles and the air limits as the user sees them.
  void expectKept() {
    for (gui::FormView* view : {main, payment}) {
      EXPECT_FALSE(view->window()->windowTitle().contains('*'))
          << view->window()->windowTitle().toStdString();
    }
    auto* grid = payment->find<QTableWidget>("StringGrid1");
    ASSERT_NE(grid->item(0, 1), nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), "Оксид азота");
    EXPECT_EQ(grid->item(0, 1)->text(), "0,5");
    EXPECT_EQ(grid->item(0, 2)->text(), "0,7");
    EXPECT_TRUE(program->form4.CheckBox8.checked());
    EXPECT_FALSE(session->changed());
  }

  std::filesystem::path document;
};

TEST_F(WindowManager, KeepsTheLimitsOfADocumentOpenedWithThePaymentWindowActive) {
  waitShown(*payment);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] {
        settle();
        return payment->window()->isActiveWindow();
      },
      5000));
  expectKept();
  activateThroughWindowManager(main, program->form1.form);
  expectKept();
  activateThroughWindowManager(payment, program->form4.form);
  expectKept();
}

}  // namespace
}  // namespace gui_test
