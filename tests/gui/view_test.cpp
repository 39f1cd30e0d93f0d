// The generic view over a window with a control of every kind: code changes show at
// once and never come back as user events; user gestures go through the checked entry
// point; a refused one leaves the screen as the controls are; two views stay in step.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "Probe.h"

namespace gui_test {
namespace {

// Each test gets a fresh set of controls, a watch over dialogs and one view of the window. The
// view is declared last and so destroyed first, while the controls and the application it was
// built on still exist.
class ViewTest : public ::testing::Test {
 protected:
  Probe p;
  DialogWatch watch;
  std::unique_ptr<gui::FormView> view;

  // The form is shown in the application before its view is made, and the test starts only once
  // the window is on screen. Checks with isVisible() and simulated input rely on that.
  void SetUp() override {
    p.app.show(p.form);
    view = std::make_unique<gui::FormView>(p.app, p.form);
    waitShown(*view);
  }
  void TearDown() override {
    EXPECT_EQ(watch.texts(), std::vector<std::string>{});  // no error box expected here
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(watch.unexpected().empty()) << watch.unexpected().front();
  }

  // Finds a widget by control name and Qt type. A miss is recorded as a failure with the name, and
  // the null pointer is still returned.
  template <class W>
  W* widget(const std::string& name) {
    W* w = view->find<W>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
};

// One row of the table below: a change made by code on the controls, and the check of what the
// widgets then show. The check runs twice, so it must only read and not alter anything.
struct CodeChange {
  // Also the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(Probe&)> change;
  std::function<void(ViewTest&, Probe&, gui::FormView&)> shows;
  int checkClicks = 0;  // the check box's own handler, which code changes do run
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const CodeChange& row, std::ostream* out) {
  *out << row.name;
}

class CodeChangeTest : public ViewTest, public ::testing::WithParamInterface<CodeChange> {};

TEST_P(CodeChangeTest, ShowsAtOnceAndComesBackAsNoUserAction) {
  const CodeChange& row = GetParam();
  row.change(p);
  // No event has run since the change: the widget shows it already.
  row.shows(*this, p, *view);
  // Runs the events still queued. A late signal could undo the change or send it back as a user
  // action, so the same check is repeated and the counters are read only afterwards.
  settle();
  row.shows(*this, p, *view);
  // The view counts the actions it passes on for the user. A widget updated from code emits the
  // same Qt signals as one the user changed, so any echo would raise this number.
  EXPECT_EQ(view->actions(), 0);
  EXPECT_EQ(p.comboChanges, 0);
  EXPECT_EQ(p.listClicks, 0);
  EXPECT_EQ(p.pageChanges, 0);
  EXPECT_EQ(p.radioClicks, 0);
  EXPECT_EQ(p.checkClicks, row.checkClicks);
}

template <class W>
W* in(gui::FormView& v, const char* name) {
  return v.find<W>(name);
}

const CodeChange kCodeChanges[] = {
    {"EditText", [](Probe& p) { p.edit.setText("12,5"); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QLineEdit>(v, "Edit1")->text(), "12,5");
     }},
    {"ComboIndex", [](Probe& p) { p.combo.setItemIndex(1); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QComboBox>(v, "ComboBox1")->currentIndex(), 1);
       EXPECT_EQ(in<QComboBox>(v, "ComboBox1")->currentText(), "Мазут");
     }},
    {"ComboTextNotAnItemEmptiesTheChoice",
     [](Probe& p) {
       // An item is chosen first, so that the empty choice below results from the unknown text and
       // is not just the starting state.
       p.combo.setItemIndex(1);
       p.combo.setText("Дрова");
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QComboBox>(v, "ComboBox1")->currentIndex(), -1);
       EXPECT_EQ(in<QComboBox>(v, "ComboBox1")->currentText(), "");
     }},
    {"ComboCleared",
     [](Probe& p) {
       p.combo.setItemIndex(2);
       p.combo.clear();
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QComboBox>(v, "ComboBox1")->count(), 0);
     }},
    {"ComboRefilledChoosesNothing",
     [](Probe& p) {
       p.combo.clear();
       p.combo.addItem("Дрова");
       p.combo.addItem("Торф");
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       auto* combo = in<QComboBox>(v, "ComboBox1");
       EXPECT_EQ(combo->count(), 2);
       EXPECT_EQ(combo->itemText(1), "Торф");
       EXPECT_EQ(combo->currentIndex(), -1);  // Qt alone would choose the first item added
     }},
    {"ListIndex", [](Probe& p) { p.list.setItemIndex(2); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       auto* list = in<QListWidget>(v, "ListBox1");
       EXPECT_EQ(list->currentRow(), 2);
       // Fatal within this lambda, since front() on the next line needs an item.
       ASSERT_EQ(list->selectedItems().size(), 1);
       EXPECT_EQ(list->selectedItems().front()->text(), "Хлеб");
     }},
    {"ListNoItem",
     [](Probe& p) {
       // Selects an item before deselecting, so that the view has a selection to remove.
       p.list.setItemIndex(1);
       p.list.setItemIndex(-1);
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_TRUE(in<QListWidget>(v, "ListBox1")->selectedItems().isEmpty());
     }},
    {"CheckBoxRunsItsOwnHandlerOnce", [](Probe& p) { p.check.setChecked(true); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_TRUE(in<QCheckBox>(v, "CheckBox1")->isChecked());
     },
     1},
    {"RadioUnchecksItsSibling",
     [](Probe& p) {
       p.radio1.setChecked(true);
       p.radio1.setChecked(false);
       // Without its handler the button cannot add to radioClicks, which the test expects to stay
       // 0 for every row.
       p.radio2.OnClick = nullptr;
       p.radio2.setChecked(true);
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_FALSE(in<QRadioButton>(v, "RadioButton1")->isChecked());
       EXPECT_TRUE(in<QRadioButton>(v, "RadioButton2")->isChecked());
     }},
    {"RadioAllUnchecked",
     [](Probe& p) {
       // Ends with no button checked. Qt alone does not allow this: in an exclusive group,
       // setChecked(false) on the checked button is ignored, so the view has to get round that
       // rule.
       p.radio1.setChecked(true);
       p.radio1.setChecked(false);
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_FALSE(in<QRadioButton>(v, "RadioButton1")->isChecked());
       EXPECT_FALSE(in<QRadioButton>(v, "RadioButton2")->isChecked());
     }},
    {"MemoLinesAppended",
     [](Probe& p) {
       p.memo.add("==============1==============");
       p.memo.add("Тип котла: ВОДОГРЕЙНЫЙ");
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       // The first line was in the log before the change. The two added lines follow it, with no
       // empty line between or after them.
       EXPECT_EQ(in<QPlainTextEdit>(v, "Memo1")->toPlainText(),
                 "Добавленно:\n==============1==============\nТип котла: ВОДОГРЕЙНЫЙ");
     }},
    {"MemoClearedThenAppended",
     [](Probe& p) {
       p.memo.clear();
       p.memo.add("Добавленно:");
     },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QPlainTextEdit>(v, "Memo1")->toPlainText(), "Добавленно:");
       // One text block means one line. An empty line left over from clearing would make it 2.
       EXPECT_EQ(in<QPlainTextEdit>(v, "Memo1")->document()->blockCount(), 1);
     }},
    {"GridCell", [](Probe& p) { p.grid.setCell(1, 2, "0"); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       // The control takes column then row, while Qt takes row then column: setCell(1, 2) is
       // item(2, 1).
       EXPECT_EQ(in<QTableWidget>(v, "StringGrid1")->item(2, 1)->text(), "0");
     }},
    {"GridGrowsToTheCell", [](Probe& p) { p.grid.setCell(0, 6, "Сажа"); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       auto* table = in<QTableWidget>(v, "StringGrid1");
       // Row index 6 needs 7 rows. The added rows must not reset the width of the column, checked
       // below.
       EXPECT_EQ(table->rowCount(), 7);
       EXPECT_EQ(table->item(6, 0)->text(), "Сажа");
       EXPECT_EQ(table->columnWidth(0), 200);
     }},
    {"PageIndex", [](Probe& p) { p.pages.setActivePageIndex(1); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QTabWidget>(v, "PageControl1")->currentIndex(), 1);
       // This edit lies on the second page, so it is visible only if the page itself was switched
       // and not just the tab's index.
       EXPECT_TRUE(in<QLineEdit>(v, "Edit2")->isVisible());
     }},
    {"Disabled", [](Probe& p) { p.edit.setEnabled(false); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_FALSE(in<QLineEdit>(v, "Edit1")->isEnabled());
     }},
    {"HiddenBoxHidesItsControls", [](Probe& p) { p.box.setVisible(false); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_FALSE(in<QGroupBox>(v, "GroupBox1")->isVisible());
       // Qt reports a child of a hidden parent as not visible, even though the button itself was
       // not hidden.
       EXPECT_FALSE(in<QRadioButton>(v, "RadioButton1")->isVisible());
     }},
    {"LabelText", [](Probe& p) { p.label.setText("Масса:"); },
     [](ViewTest&, Probe&, gui::FormView& v) {
       EXPECT_EQ(in<QLabel>(v, "Label1")->text(), "Масса:");
     }},
    {"WindowCaption", [](Probe& p) { p.form.setText("Платеж"); },
     [](ViewTest&, Probe&, gui::FormView& v) { EXPECT_EQ(v.windowTitle(), "Платеж"); }},
};

// The row's name replaces the default number, giving names such as
// Kinds/CodeChangeTest.ShowsAtOnceAndComesBackAsNoUserAction/EditText, which can be used in a test
// filter.
INSTANTIATE_TEST_SUITE_P(Kinds, CodeChangeTest, ::testing::ValuesIn(kCodeChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of user input: the gesture acts on the widgets, and reached looks at the controls and
// their handler counters, the opposite direction to CodeChange.
struct Gesture {
  const char* name;
  std::function<void(gui::FormView&)> gesture;
  std::function<void(Probe&)> reached;
};

void PrintTo(const Gesture& row, std::ostream* out) {
  *out << row.name;
}

class GestureTest : public ViewTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(GestureTest, GoesThroughTheEntryPointToTheControl) {
  GetParam().gesture(*view);
  settle();
  // At least one, not exactly one: typing "12,5" or moving through a list with keys may take
  // several actions. The outcome checked next is that of the last one.
  EXPECT_GE(view->actions(), 1);
  EXPECT_TRUE(view->lastOutcome().accepted) << view->lastOutcome().refusal;
  GetParam().reached(p);
}

const Gesture kGestures[] = {
    {"TypeInEdit", [](gui::FormView& v) { typeInto(v.widgetOf("Edit1"), "12,5"); },
     [](Probe& p) { EXPECT_EQ(p.edit.text(), "12,5"); }},
    {"PickInCombo", [](gui::FormView& v) { pickWithKeys(v.widgetOf("ComboBox1"), 2); },
     [](Probe& p) {
       EXPECT_EQ(p.combo.itemIndex(), 2);
       EXPECT_EQ(p.combo.text(), "Газ");
       // Keys may pass over other items on the way to the third one, so more than one change is
       // allowed.
       EXPECT_GE(p.comboChanges, 1);
     }},
    {"ClickListItem", [](gui::FormView& v) { clickListItem(v.widgetOf("ListBox1"), 1); },
     [](Probe& p) {
       EXPECT_EQ(p.list.itemIndex(), 1);
       EXPECT_EQ(p.listClicks, 1);
     }},
    {"ClickCheckBox", [](gui::FormView& v) { click(v.widgetOf("CheckBox1")); },
     [](Probe& p) {
       EXPECT_TRUE(p.check.checked());
       EXPECT_EQ(p.checkClicks, 1);
     }},
    {"ClickRadio",
     [](gui::FormView& v) {
       click(v.widgetOf("RadioButton1"));
       click(v.widgetOf("RadioButton2"));
     },
     [](Probe& p) {
       EXPECT_FALSE(p.radio1.checked());
       EXPECT_TRUE(p.radio2.checked());
       EXPECT_EQ(p.radioClicks, 1);
     }},
    {"ClickCheckedRadioKeepsIt",
     [](gui::FormView& v) {
       click(v.widgetOf("RadioButton2"));
       click(v.widgetOf("RadioButton2"));  // Qt alone would uncheck it
     },
     [](Probe& p) {
       EXPECT_TRUE(p.radio2.checked());
       // Two clicks but one handler call: clicking a radio button that is already checked changes
       // nothing and does not run its handler again.
       EXPECT_EQ(p.radioClicks, 1);
     }},
    {"ClickButton", [](gui::FormView& v) { click(v.widgetOf("Button1")); },
     [](Probe& p) { EXPECT_EQ(p.buttonClicks, 1); }},
    {"EditCell", [](gui::FormView& v) { typeIntoCell(v.widgetOf("StringGrid1"), 1, 2, "3,5"); },
     [](Probe& p) { EXPECT_EQ(p.grid.cell(2, 1), "3,5"); }},
    {"ClickTab", [](gui::FormView& v) { clickTab(v.widgetOf("PageControl1"), 1); },
     [](Probe& p) {
       EXPECT_EQ(p.pages.activePageIndex(), 1);
       EXPECT_EQ(p.pageChanges, 1);
     }},
    {"PopupOfTheGroupBox",
     [](gui::FormView& v) {
       rightClick(v.widgetOf("GroupBox1"));
       EXPECT_TRUE(chooseFromPopup("Добавить"));
     },
     [](Probe& p) { EXPECT_EQ(p.adds, 1); }},
    {"PopupThroughACaptionInTheBox",
     [](gui::FormView& v) {
       // The click lands on the caption, yet the menu of the box around it must open and run the
       // same command as in the row above.
       rightClick(v.widgetOf("Label2"));
       EXPECT_TRUE(chooseFromPopup("Добавить"));
     },
     [](Probe& p) { EXPECT_EQ(p.adds, 1); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, GestureTest, ::testing::ValuesIn(kGestures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, AnAppendedLogLineKeepsWhatTheUserSelectedInTheLog) {
  auto* log = widget<QPlainTextEdit>("Memo1");
  QTextCursor cursor = log->textCursor();
  cursor.setPosition(0);
  // Keeping the anchor at 0 while moving to 4 selects the first four characters, "Доба". Replacing
  // the whole text of the widget to show a new line would lose this selection, so the line has to
  // be appended.
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  log->setTextCursor(cursor);
  p.memo.add("==============1==============");
  EXPECT_EQ(log->textCursor().selectedText(), "Доба");
  EXPECT_EQ(log->toPlainText(), "Добавленно:\n==============1==============");
}

TEST_F(ViewTest, TheDroppedDownListIsAsWideAsItsWidestItemAddedSinceTheWindowWasMade) {
  const std::string longest = "Каменный уголь Кузнецкого бассейна марки Д, рядовой";
  p.combo.addItem(longest);
  auto* combo = widget<QComboBox>("ComboBox1");
  // The list gets its width as it opens, so it is measured while open. The text is measured in the
  // font of the list, which need not be that of the closed box.
  combo->showPopup();
  settle();
  const QFontMetrics metrics(combo->view()->font());
  EXPECT_GE(combo->view()->width(), metrics.horizontalAdvance(QString::fromStdString(longest)));
  combo->hidePopup();
  settle();
}

TEST_F(ViewTest, APanelWithoutPopupMenuOpensNone) {
  rightClick(view->widgetOf("Panel1"));
  EXPECT_FALSE(chooseFromPopup("Добавить"));
  EXPECT_EQ(p.adds, 0);
}

TEST_F(ViewTest, ADisabledControlRefusesTheClick) {
  // Disabled by code after the view was made, so the widget must already have followed when the
  // click arrives.
  p.check.setEnabled(false);
  click(view->widgetOf("CheckBox1"));
  settle();
  EXPECT_FALSE(p.check.checked());
  EXPECT_FALSE(widget<QCheckBox>("CheckBox1")->isChecked());
  EXPECT_EQ(p.checkClicks, 0);
}

// What a widget does by itself on a user gesture, done while another window is modal:
// the entry point refuses, and the widget is put back as the control is.
struct Refused {
  const char* name;
  // Calls the widget's own methods, not simulated mouse input, which would not get past a modal
  // window. The widget therefore does change by itself first, and the view has to put it back.
  std::function<void(gui::FormView&)> gesture;
  std::function<void(gui::FormView&, Probe&)> unchanged;
};

void PrintTo(const Refused& row, std::ostream* out) {
  *out << row.name;
}

class RefusedTest : public ViewTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedTest, LeavesTheWidgetAsTheControlIs) {
  bool ran = false;
  // Called while the modal window is open, from inside perform() below. Capturing the locals by
  // reference works because perform() returns only after that window has closed.
  p.dialogs.whileOpen = [&](ui::Form&) {
    ran = true;
    GetParam().gesture(*view);
    EXPECT_FALSE(view->lastOutcome().accepted);
    // Checked at once, without running events, so the widget must be put back before the gesture
    // returns. The same check after the modal window has closed shows that nothing was applied
    // late.
    GetParam().unchanged(*view, p);
  };
  p.app.perform(ui::Action{.kind = ui::ActionKind::Click, .target = &p.opener});
  // Without this the test would pass even if the modal window had never opened and no gesture had
  // been tried.
  EXPECT_TRUE(ran);
  GetParam().unchanged(*view, p);
}

const Refused kRefused[] = {
    {"CheckBox", [](gui::FormView& v) { v.find<QCheckBox>("CheckBox1")->click(); },
     [](gui::FormView& v, Probe& p) {
       EXPECT_FALSE(p.check.checked());
       EXPECT_EQ(p.checkClicks, 0);
       EXPECT_FALSE(v.find<QCheckBox>("CheckBox1")->isChecked());
     }},
    {"ListBox", [](gui::FormView& v) { v.find<QListWidget>("ListBox1")->setCurrentRow(1); },
     [](gui::FormView& v, Probe& p) {
       EXPECT_EQ(p.list.itemIndex(), -1);
       EXPECT_EQ(p.listClicks, 0);
       // The gesture selected row 1 in the widget. As the control still has index -1, the view
       // must clear the selection and not merely leave the handler unrun.
       EXPECT_TRUE(v.find<QListWidget>("ListBox1")->selectedItems().isEmpty());
     }},
    {"Tab", [](gui::FormView& v) { v.find<QTabWidget>("PageControl1")->setCurrentIndex(1); },
     [](gui::FormView& v, Probe& p) {
       EXPECT_EQ(p.pages.activePageIndex(), 0);
       EXPECT_EQ(v.find<QTabWidget>("PageControl1")->currentIndex(), 0);
     }},
    {"GridCell",
     [](gui::FormView& v) { v.find<QTableWidget>("StringGrid1")->item(0, 1)->setText("5"); },
     [](gui::FormView& v, Probe& p) {
       // Column 1, row 0 for the control is item(0, 1) for Qt, the cell that the gesture wrote to.
       EXPECT_EQ(p.grid.cell(1, 0), "");
       EXPECT_EQ(v.find<QTableWidget>("StringGrid1")->item(0, 1)->text(), "");
     }},
};

INSTANTIATE_TEST_SUITE_P(WhileModal, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewTest, TwoViewsOfOneWindowStayInStep) {
  // A second view of the same form in the same application. Input is given to each in turn, and
  // the other one must show it without any events being run in between by the test.
  gui::FormView second(p.app, p.form);
  waitShown(second);
  click(view->widgetOf("CheckBox1"));
  EXPECT_TRUE(second.find<QCheckBox>("CheckBox1")->isChecked());
  // A single character, so that it counts as one action in the sum below.
  typeInto(second.widgetOf("Edit1"), "7");
  EXPECT_EQ(p.edit.text(), "7");
  EXPECT_EQ(widget<QLineEdit>("Edit1")->text(), "7");
  clickListItem(second.widgetOf("ListBox1"), 2);
  EXPECT_EQ(widget<QListWidget>("ListBox1")->currentRow(), 2);
  p.memo.add("==============1==============");
  EXPECT_EQ(second.find<QPlainTextEdit>("Memo1")->toPlainText(),
            widget<QPlainTextEdit>("Memo1")->toPlainText());
  // Neither view echoed the other's changes back as user actions: one click, one key,
  // one click.
  EXPECT_EQ(view->actions() + second.actions(), 3);
  // Each handler ran once, although two views show the control: the second view only redraws.
  EXPECT_EQ(p.checkClicks, 1);
  EXPECT_EQ(p.listClicks, 1);
}

}  // namespace
}  // namespace gui_test
