// Windows and boxes: the error box, the modal dialog loop, the frames, and window
// activation by the user against activation by the application object.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "Probe.h"

namespace gui_test {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  Probe p;
  DialogWatch watch;
  std::unique_ptr<gui::Desktop> desktop;
  gui::FormView* main = nullptr;
  gui::FormView* other = nullptr;
  gui::FormView* dialog = nullptr;
  std::vector<std::string> expectedBoxes;  // any other error box fails the test

  void SetUp() override {
    p.app.show(p.form);
    desktop = std::make_unique<gui::Desktop>(p.app);
    main = desktop->view(p.form);
    other = desktop->view(p.other);
    dialog = desktop->view(p.dialog);
    waitShown(*main);
  }
  void TearDown() override {
    EXPECT_EQ(watch.texts(), expectedBoxes);
    EXPECT_TRUE(watch.unexpected().empty()) << watch.unexpected().front();
    EXPECT_EQ(watch.pendingAnswers(), 0u);
  }

  void showOther() {
    p.app.show(p.other);
    waitShown(*other);
  }
  // The user brings a window to the front.
  void userActivates(gui::FormView* view) {
    view->activateWindow();
    settle();
  }
};

TEST_F(WindowTest, AnErrorBoxHasTheErrorIconOneOkAndBreaksTheLineAtCarriageReturn) {
  showOther();
  click(other->widgetOf("Button1"));
  settle();
  expectedBoxes = {"Невозможно создать файл!\nотчеты/Расчет платы.html"};
  ASSERT_EQ(watch.boxes().size(), 1u);
  const DialogWatch::Box& box = watch.boxes().front();
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, 1);
  EXPECT_EQ(box.okText, "OK");
}

TEST_F(WindowTest, TheModalDialogEndsWithItsResult) {
  bool seen = false;
  watch.expectDialog([&](gui::FormView& shown) {
    seen = true;
    EXPECT_EQ(&shown.form(), &p.dialog);
    EXPECT_EQ(shown.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(shown.windowTitle(), "Сохранение отчетов...");
    // A dialog frame: the close box only, at a fixed size.
    const Qt::WindowFlags flags = shown.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
    ASSERT_NE(shown.windowHandle(), nullptr);
    EXPECT_EQ(shown.windowHandle()->transientParent(), main->window()->windowHandle());
    click(shown.widgetOf("OKBtn"));
  });
  click(main->widgetOf("Button2"));
  EXPECT_TRUE(seen);
  EXPECT_EQ(p.result, ui::ModalResult::Ok);
  EXPECT_FALSE(p.dialog.shown());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(p.app.activeForm(), &p.form);
}

TEST_F(WindowTest, EnterPressesTheDefaultButtonOfTheDialog) {
  watch.expectDialog([](gui::FormView& shown) {
    EXPECT_TRUE(shown.find<QPushButton>("OKBtn")->isDefault());
    QTest::keyClick(&shown, Qt::Key_Return);
  });
  click(main->widgetOf("Button2"));
  EXPECT_EQ(p.result, ui::ModalResult::Ok);
}

TEST_F(WindowTest, EscapePressesTheCancelButtonOfTheDialog) {
  int cancels = 0;
  p.cancel.OnClick = [&] {
    ++cancels;
    p.dialog.setModalResult(ui::ModalResult::Cancel);
  };
  watch.expectDialog([](gui::FormView& shown) { QTest::keyClick(&shown, Qt::Key_Escape); });
  click(main->widgetOf("Button2"));
  EXPECT_EQ(p.result, ui::ModalResult::Cancel);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WindowTest, TheCloseBoxOfTheModalDialogCancelsIt) {
  watch.expectDialog([](gui::FormView& shown) { shown.close(); });
  click(main->widgetOf("Button2"));
  EXPECT_EQ(p.result, ui::ModalResult::Cancel);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WindowTest, TheApplicationShowingAWindowRaisesIt) {
  showOther();
  EXPECT_EQ(p.app.activeForm(), &p.other);
  EXPECT_EQ(QApplication::activeWindow(), other);
  EXPECT_EQ(p.otherActivations, 1);
  p.app.hide(p.other);
  settle();
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), main->window());
}

TEST_F(WindowTest, TheUserSwitchingWindowsRunsTheActivationOnceEachTime) {
  showOther();
  userActivates(main);
  EXPECT_EQ(p.app.activeForm(), &p.form);
  userActivates(other);
  EXPECT_EQ(p.app.activeForm(), &p.other);
  EXPECT_EQ(p.otherActivations, 2);
  userActivates(other);
  EXPECT_EQ(p.otherActivations, 2);
}

TEST_F(WindowTest, ABoxOrADialogClosingOverAWindowRunsNoActivation) {
  showOther();
  click(other->widgetOf("Button1"));
  settle();
  expectedBoxes = {"Невозможно создать файл!\nотчеты/Расчет платы.html"};
  EXPECT_EQ(watch.texts(), expectedBoxes);
  watch.expectDialog([](gui::FormView& shown) { click(shown.widgetOf("OKBtn")); });
  click(other->widgetOf("Button2"));
  settle();
  EXPECT_EQ(p.app.activeForm(), &p.other);
  EXPECT_EQ(p.otherActivations, 1);
}

TEST_F(WindowTest, TheCloseBoxOfAWindowHidesItThroughTheApplication) {
  showOther();
  other->close();
  settle();
  EXPECT_FALSE(p.other.shown());
  EXPECT_FALSE(other->isVisible());
  EXPECT_EQ(p.app.activeForm(), &p.form);
}

// The main form's view is the contents of the main window's frame, at the form's size;
// the frame keeps the duties of a window.
TEST_F(WindowTest, TheMainWindowIsResizableFromItsDeclaredSizeWithMinimizeMaximizeAndItsTitle) {
  QWidget* frame = main->window();
  ASSERT_NE(frame, main);
  EXPECT_EQ(frame, desktop->mainWindow());
  const Qt::WindowFlags flags = frame->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(main->size(), QSize(640, 400));
  EXPECT_EQ(frame->width(), 640);
  EXPECT_GT(frame->height(), 400);  // the status bar below the contents
  EXPECT_EQ(frame->minimumSize(), frame->size());
  EXPECT_GT(frame->maximumWidth(), frame->width());
  EXPECT_GT(frame->maximumHeight(), frame->height());
  EXPECT_EQ(frame->windowTitle(), "Проба");
}

TEST_F(WindowTest, TheCloseBoxOfTheMainWindowAsksTheApplication) {
  main->window()->close();
  settle();
  EXPECT_FALSE(p.form.shown());
  EXPECT_FALSE(main->window()->isVisible());
}

// The windows other than the main one are made as their forms are first shown: each must
// then show its form, run the modal loop, and follow the program that replaced the one
// it was made for.
TEST(WindowsMadeWhenShown, AreMadeForTheFormShownAndFollowTheProgramThatReplacedIt) {
  Probe first;
  Probe second;
  DialogWatch watch;
  first.app.show(first.form);
  gui::Desktop desktop(first.app);
  waitShown(*desktop.mainWindow());
  EXPECT_EQ(gui::findView(first.other), nullptr);
  EXPECT_EQ(gui::findView(first.dialog), nullptr);

  // The modal dialog, shown by the application, in a window made as it opens.
  bool seen = false;
  watch.expectDialog([&](gui::FormView& shown) {
    seen = true;
    EXPECT_EQ(&shown.form(), &first.dialog);
    click(shown.widgetOf("OKBtn"));
  });
  click(desktop.view(first.form)->widgetOf("Button2"));
  EXPECT_TRUE(seen);
  EXPECT_EQ(first.result, ui::ModalResult::Ok);

  // Replaced before its other window was ever shown: the new program's form gets it.
  second.app.show(second.form);
  desktop.rebind(second.app);
  first.app.show(first.other);
  settle();
  EXPECT_EQ(gui::findView(first.other), nullptr);
  second.app.show(second.other);
  gui::FormView* other = gui::findView(second.other);
  ASSERT_NE(other, nullptr);
  waitShown(*other);
  EXPECT_EQ(desktop.view(second.other), other);
  EXPECT_EQ(QApplication::activeWindow(), other);
  EXPECT_TRUE(watch.unexpected().empty());
}

}  // namespace
}  // namespace gui_test
