// The windows after an undo: each view rebinds to the new program's controls and shows
// again only those whose state differs from the replaced program's.
#include <QCheckBox>
#include <QLineEdit>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

class UndoView : public ProgramFixture {
 protected:
  void undo() {
    documents->action(gui::Command::Undo).trigger();
    settle();
  }
};

TEST_F(UndoView, AWindowWhoseControlsDidNotChangeIsNotShownAgain) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  settle();
  choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
  const app::Program* before = &*program;
  undo();
  ASSERT_NE(&*program, before) << "a new program in place";
  EXPECT_EQ(payment->shownAgain(), 0) << "the payment window's controls are as they were";
  // The boiler's kind and what follows it; the rest of the main window stays.
  EXPECT_GT(main->shownAgain(), 0);
  EXPECT_LT(main->shownAgain(), static_cast<int>(program->form1.form.controls().size()) / 10);
  EXPECT_TRUE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
  EXPECT_EQ(qobject_cast<QComboBox*>(at("ComboBox1"))->currentIndex(), -1);
  undo();
  EXPECT_FALSE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked())
      << "a control that changed is shown again";
  EXPECT_FALSE(at("ComboBox1")->isEnabled());
}

}  // namespace
}  // namespace gui_test
