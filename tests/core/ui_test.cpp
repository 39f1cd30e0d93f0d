// The semantics of the control layer that the windows and the modules rely on.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/Application.h"
#include "ui/Snapshot.h"

namespace {

struct Messages : ui::MessageService {
  std::vector<std::string> shown;
  std::vector<std::string> where;  // the informative text of each box
  void showMessage(const std::string& text, const std::string& place) override {
    shown.push_back(text);
    where.push_back(place);
  }
};

struct Dialogs : ui::DialogService {
  std::function<void(ui::Form&)> answer;
  void runModal(ui::Form& dialog) override {
    if (answer) answer(dialog);
  }
};

// Members are built in order of declaration, so the services stand before the application that is
// given them, and each container before the controls placed in it. The references point to
// controls created by the window through add.
struct ControlLayer : ::testing::Test {
  Messages messages;
  Dialogs dialogs;
  ui::Application app{messages, dialogs};
  ui::Form main{"Main", "", ui::Rect{0, 0, 400, 300}};
  ui::Form other{"Other", "", ui::Rect{0, 0, 200, 100}};
  ui::GroupBox& box = main.add<ui::GroupBox>("Box", main, "", ui::Rect{});
  ui::CheckBox& check = main.add<ui::CheckBox>("Check", box, "c", ui::Rect{});
  ui::RadioButton& r1 = main.add<ui::RadioButton>("R1", box, "1", ui::Rect{});
  ui::RadioButton& r2 = main.add<ui::RadioButton>("R2", box, "2", ui::Rect{});
  ui::RadioButton& elsewhere = main.add<ui::RadioButton>("R3", main, "3", ui::Rect{});
  ui::ComboBox& combo = main.add<ui::ComboBox>("Combo", box, "", ui::Rect{});
  ui::Edit& edit = main.add<ui::Edit>("Edit", box, "0", ui::Rect{});
  ui::PageControl& pages = main.add<ui::PageControl>("Pages", main, "", ui::Rect{});
  ui::TabSheet& tab0 = main.add<ui::TabSheet>("Tab0", pages, "a", ui::Rect{});
  ui::TabSheet& tab1 = main.add<ui::TabSheet>("Tab1", pages, "b", ui::Rect{});
  ui::Edit& onTab1 = main.add<ui::Edit>("OnTab1", tab1, "", ui::Rect{});
  int clicks = 0;
  int changes = 0;
  std::vector<std::string> activations;

  // The handlers are set before the window is shown, so the list of activations already holds
  // "Main" when a test begins. Filling the combo box after OnChange is set leaves the count of
  // changes at 0.
  void SetUp() override {
    app.addForm(main);
    app.addForm(other);
    check.OnClick = [this] { ++clicks; };
    combo.OnChange = [this] { ++changes; };
    combo.setItems({"x", "y"});
    main.OnActivate = [this] { activations.push_back("Main"); };
    other.OnActivate = [this] { activations.push_back("Other"); };
    app.show(main);
  }

  ui::Outcome click(ui::Control& c) {
    return app.perform(ui::Action{.kind = ui::ActionKind::Click, .target = &c});
  }
};

TEST_F(ControlLayer, CheckBoxClickRunsOnlyWhenTheStateReallyChanges) {
  check.setChecked(true);
  check.setChecked(true);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(click(check).accepted);
  EXPECT_FALSE(check.checked());
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlLayer, RadioButtonsUncheckTheirSiblingsOnly) {
  elsewhere.setChecked(true);
  r1.setChecked(true);
  // Picking R2 clears R1 because both sit in the box, while R3, checked first, keeps its state on
  // the window itself.
  click(r2);
  EXPECT_FALSE(r1.checked());
  EXPECT_TRUE(r2.checked());
  EXPECT_TRUE(elsewhere.checked());
}

TEST_F(ControlLayer, CodeSetsTheIndexQuietlyWhileAUserPickAlwaysFires) {
  combo.setItemIndex(1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(combo.text(), "y");
  // Index 1 is already set by the code above, yet both picks fire, so the count goes from 0 to 2.
  app.perform(ui::Action{.kind = ui::ActionKind::Pick, .target = &combo, .index = 1});
  app.perform(ui::Action{.kind = ui::ActionKind::Pick, .target = &combo, .index = 1});
  EXPECT_EQ(changes, 2);
  // An empty text drops the index to -1 but keeps both items, whereas clear takes the items away
  // as well.
  combo.setText("");
  EXPECT_EQ(combo.itemIndex(), -1);
  EXPECT_EQ(combo.items().size(), 2u);
  combo.clear();
  EXPECT_TRUE(combo.items().empty());
  EXPECT_EQ(combo.text(), "");
}

TEST_F(ControlLayer, RefusesWhatAUserCouldNotDo) {
  box.setEnabled(false);
  EXPECT_FALSE(click(check).accepted);  // disabled through its container
  box.setEnabled(true);
  box.setVisible(false);
  EXPECT_FALSE(click(check).accepted);  // hidden through its container
  box.setVisible(true);
  EXPECT_FALSE(
      app.perform({.kind = ui::ActionKind::Type, .target = &onTab1, .text = "1"}).accepted);
  EXPECT_FALSE(app.perform({.kind = ui::ActionKind::Pick, .target = &combo, .index = 5}).accepted);
  EXPECT_FALSE(app.perform({.kind = ui::ActionKind::Type, .target = &check, .text = "1"}).accepted);
  EXPECT_EQ(clicks, 0);
  app.perform({.kind = ui::ActionKind::Pick, .target = &pages, .index = 1});
  EXPECT_TRUE(onTab1.showing());
  EXPECT_FALSE(tab0.showing());
  EXPECT_TRUE(app.perform({.kind = ui::ActionKind::Type, .target = &onTab1, .text = "1"}).accepted);
}

// The list starts with "Main" from SetUp; the show, the click, the second activate and the hide
// add one name each, five in all, and the repeated activate adds none.
TEST_F(ControlLayer, ActivationFollowsShowingHidingAndUserActions) {
  EXPECT_EQ(app.activeForm(), &main);
  app.show(other);
  app.activate(other);  // already active: nothing
  click(check);         // acting on the main window activates it first
  EXPECT_EQ(app.activeForm(), &main);
  app.activate(other);
  app.hide(other);  // hiding the active window activates the main one
  EXPECT_EQ(activations, (std::vector<std::string>{"Main", "Other", "Main", "Other", "Main"}));
}

// A closed window of its own comes back when the user goes to it; a closed dialog does
// not, it opens only through its command.
TEST_F(ControlLayer, ActivatingAClosedWindowShowsItButNotADialog) {
  ui::Form dialog{"Dialog", "", ui::Rect{}, ui::Frame::Dialog};
  app.addForm(dialog);
  EXPECT_FALSE(app.perform({.kind = ui::ActionKind::Activate, .form = &dialog}).accepted);
  EXPECT_FALSE(dialog.shown());
  EXPECT_TRUE(app.perform({.kind = ui::ActionKind::Activate, .form = &other}).accepted);
  EXPECT_TRUE(other.shown());
  EXPECT_EQ(app.activeForm(), &other);
  EXPECT_EQ(activations, (std::vector<std::string>{"Main", "Other"}));
}

TEST_F(ControlLayer, ClosingAModalDialogReturnsWithoutActivation) {
  ui::Form dialog{"Dialog", "", ui::Rect{}, ui::Frame::Dialog};
  ui::Button& ok = dialog.add<ui::Button>("OK", dialog, "OK", ui::Rect{});
  ok.OnClick = [&] { dialog.setModalResult(ui::ModalResult::Ok); };
  app.addForm(dialog);
  bool mainRefused = false;
  // This runs while showModal waits. The click on OK sets the modal result, and that result is
  // what showModal hands back.
  dialogs.answer = [&](ui::Form& d) {
    mainRefused = !click(check).accepted;  // the window below a modal dialog is out of reach
    click(*d.find("OK"));
  };
  // Drops the "Main" left by SetUp, so an empty list at the end shows that the dialog's opening
  // and closing ran neither window's OnActivate.
  activations.clear();
  EXPECT_EQ(app.showModal(dialog), ui::ModalResult::Ok);
  EXPECT_TRUE(mainRefused);
  EXPECT_EQ(app.activeForm(), &main);
  EXPECT_FALSE(dialog.shown());
  EXPECT_TRUE(activations.empty());
}

TEST_F(ControlLayer, AUserErrorStopsTheActionAndShowsTheBox) {
  bool after = false;
  check.OnClick = [&] {
    throw ui::UserError("плохо");
    after = true;
  };
  EXPECT_TRUE(click(check).accepted);
  EXPECT_FALSE(after);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"плохо"});
  EXPECT_EQ(messages.where, std::vector<std::string>{""});  // about no place
}

// The box of a number that cannot be read keeps its text and names where it was typed,
// as a person names the field: its group, then the field.
TEST_F(ControlLayer, AUserErrorBoxNamesItsPlace) {
  box.setDeclaredName("Сброс на рельеф");
  edit.setDeclaredName("Количество человек");
  check.OnClick = [this] {
    ui::UserError error("\"45 чел\" не является числом.");
    error.setPlace(ui::Place{.control = &edit});
    throw error;
  };
  click(check);
  EXPECT_EQ(messages.shown, std::vector<std::string>{"\"45 чел\" не является числом."});
  EXPECT_EQ(messages.where, std::vector<std::string>{"Сброс на рельеф — Количество человек"});
}

// The error box hands its control back only where the user can go to it.
struct ErrorPlaceCase {
  const char* name;
  bool onShownTab;
  bool expectTold;
};

// WithParamInterface adds only the parameter, since ControlLayer already brings the Test base;
// TestWithParam would bring a second one.
class ErrorPlace : public ControlLayer, public ::testing::WithParamInterface<ErrorPlaceCase> {};

TEST_P(ErrorPlace, IsToldAfterTheBoxWhenTheControlIsOnShow) {
  pages.setActivePageIndex(GetParam().onShownTab ? 1 : 0);
  std::vector<const ui::Control*> told;
  app.observeErrorPlace([&](const ui::Place& place) {
    EXPECT_EQ(messages.shown.size(), 1u);  // the box came first
    told.push_back(place.control);
  });
  // The click lands on the check box, but the error names the field on the second page as its
  // place. What observers are told is that place, not the control clicked.
  check.OnClick = [this] {
    ui::UserError error("не число");
    error.setPlace(ui::Place{.control = &onTab1});
    throw error;
  };
  click(check);
  EXPECT_EQ(told, GetParam().expectTold ? std::vector<const ui::Control*>{&onTab1}
                                        : std::vector<const ui::Control*>{});
}

INSTANTIATE_TEST_SUITE_P(Tabs, ErrorPlace,
                         ::testing::Values(ErrorPlaceCase{"OnTheShownTab", true, true},
                                           ErrorPlaceCase{"OnAHiddenTab", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StatusCase {
  const char* name;
  std::vector<bool> written;
  const char* status;
};

class PagesStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(PagesStatus, SaysWhereThePagesWentAndNamesThoseNotWritten) {
  ui::PagesReport report{.folder = "/дом/отчеты/"};
  const char* names[] = {"а.html", "б.html", "в.html"};
  for (std::size_t k = 0; k < GetParam().written.size(); ++k) {
    report.pages.push_back({names[k], GetParam().written[k]});
  }
  EXPECT_EQ(ui::pagesStatus(report), GetParam().status);
}

// Missing pages are listed in their own order: {false, true, false} names а.html and в.html. When
// no page is written, the sentence itself changes and no list follows.
INSTANTIATE_TEST_SUITE_P(
    Runs, PagesStatus,
    ::testing::Values(StatusCase{"All", {true, true, true}, "Отчеты записаны в /дом/отчеты/"},
                      StatusCase{"OneMissing",
                                 {true, false, true},
                                 "Отчеты записаны в /дом/отчеты/; не записаны: б.html"},
                      StatusCase{"TwoMissing",
                                 {false, true, false},
                                 "Отчеты записаны в /дом/отчеты/; не записаны: а.html, в.html"},
                      StatusCase{
                          "None", {false, false, false}, "Отчеты не записаны в /дом/отчеты/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name index grows several times over a window of hundreds of controls; each name
// is found as declared, a name declared twice (or the window's own) is refused.
TEST(FormNames, FindsEveryControlAndRefusesAGivenName) {
  ui::Form form{"Form1", "", ui::Rect{}};
  std::vector<ui::Control*> made;
  for (int i = 0; i < 700; ++i) {
    made.push_back(&form.add<ui::Label>("Label" + std::to_string(i), form, "", ui::Rect{}));
  }
  for (int i = 0; i < 700; ++i) EXPECT_EQ(form.find("Label" + std::to_string(i)), made[i]);
  EXPECT_EQ(form.find("Form1"), &form);
  EXPECT_EQ(form.find("Label700"), nullptr);
  EXPECT_EQ(form.find(""), nullptr);
  // A refused name must leave no trace: the count stays at 700 and Label350 still leads to the
  // first control of that name.
  EXPECT_THROW(form.add<ui::Edit>("Label350", form, "", ui::Rect{}), std::logic_error);
  EXPECT_THROW(form.add<ui::Edit>("Form1", form, "", ui::Rect{}), std::logic_error);
  EXPECT_EQ(form.controls().size(), 700u);
  EXPECT_EQ(form.find("Label350"), made[350]);
}

TEST_F(ControlLayer, ObserversHearEachChangeOnce) {
  ui::Memo& memo = main.add<ui::Memo>("Memo", box, "Добавленно:", ui::Rect{});
  std::vector<std::pair<std::string, ui::Prop>> heard;
  main.observe([&](const ui::Change& c) { heard.emplace_back(c.control.name(), c.prop); });
  memo.add("line");
  edit.setText("0");  // unchanged: no notice
  edit.setText("5");
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].second, ui::Prop::LineAppended);
  EXPECT_EQ(heard[1], std::make_pair(std::string("Edit"), ui::Prop::Text));
  EXPECT_EQ(memo.lines(), (std::vector<std::string>{"Добавленно:", "line"}));
}

// Observers that change the list while a notice goes round: "a" acts during the first
// notice, then a second notice follows. Each heard notice is the observer's letter and
// the notice's number.
struct WhileTold {
  const char* name;
  void (*act)(ui::Observers<int>& list, const std::array<int, 3>& ids, std::string& heard);
  const char* heard;
};

class ObserversWhileTold : public ::testing::TestWithParam<WhileTold> {};

TEST_P(ObserversWhileTold, TellThoseThereAtTheStartAndNotTheRemoved) {
  ui::Observers<int> list;
  std::string heard;
  std::array<int, 3> ids{};
  bool acted = false;
  const auto hear = [&heard](char letter, int notice) {
    heard += letter;
    heard += std::to_string(notice);
  };
  ids[0] = list.add([&](int notice) {
    hear('a', notice);
    if (acted) return;
    // Lets act run once only. The flag is set before the call because act may tell the list again,
    // and that inner notice would otherwise call act without end.
    acted = true;
    GetParam().act(list, ids, heard);
  });
  ids[1] = list.add([&](int notice) { hear('b', notice); });
  ids[2] = list.add([&](int notice) { hear('c', notice); });
  list.tell(1);
  list.tell(2);
  EXPECT_EQ(heard, GetParam().heard);
}

// When "a" removes itself, the first notice still goes on to "b" and "c", and the second finds
// only those two: a1b1c1, then b2c2. An inner notice runs to its end before the outer one goes on:
// a1, a9b9c9, b1c1.
INSTANTIATE_TEST_SUITE_P(
    Changes, ObserversWhileTold,
    ::testing::Values(
        WhileTold{"RemovingItself", [](auto& list, const auto& ids, auto&) { list.remove(ids[0]); },
                  "a1b1c1b2c2"},
        WhileTold{"RemovingALaterOne",
                  [](auto& list, const auto& ids, auto&) { list.remove(ids[2]); }, "a1b1a2b2"},
        WhileTold{"AddingOne",
                  [](auto& list, const auto&, auto& heard) {
                    // "d" joins during the first notice but is not told of it; it hears the second
                    // one, last in line.
                    list.add([&heard](int notice) {
                      heard += 'd';
                      heard += std::to_string(notice);
                    });
                  },
                  "a1b1c1a2b2c2d2"},
        WhileTold{"TellingInside", [](auto& list, const auto&, auto&) { list.tell(9); },
                  "a1a9b9c9b1c1a2b2c2"},
        WhileTold{"RemovingThenTellingInside",
                  [](auto& list, const auto& ids, auto&) {
                    // "b" is gone for both the inner notice and the rest of the outer one: a1,
                    // then a9c9 from inside, then c1.
                    list.remove(ids[1]);
                    list.tell(9);
                  },
                  "a1a9c9c1a2c2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A snapshot gives the controls back as they were, quietly: the handlers that a user's
// change runs do not run again.
TEST_F(ControlLayer, ASnapshotGivesTheControlsBackWithoutTheirHandlers) {
  combo.pick(1);
  edit.setText("12,5");
  r2.setChecked(true);
  // Taken of the box, it covers the controls inside. Each change that follows touches something it
  // holds, including the combo box's list and whether the field is enabled.
  const ui::Snapshot taken = ui::Snapshot::of(box);
  check.setChecked(true);
  combo.setItems({"z"});
  edit.setText("0");
  edit.setEnabled(false);
  r1.setChecked(true);
  // Counted after the changes, as checking the box by code has fired its handler; any further
  // count would come from restore.
  const int clicksBefore = clicks;
  const int changesBefore = changes;
  taken.restore();
  EXPECT_FALSE(check.checked());
  EXPECT_EQ(combo.items(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(combo.itemIndex(), 1);
  EXPECT_EQ(combo.text(), "y");
  EXPECT_EQ(edit.text(), "12,5");
  EXPECT_TRUE(edit.enabled());
  EXPECT_TRUE(r2.checked());
  EXPECT_FALSE(r1.checked());
  EXPECT_EQ(clicks, clicksBefore);
  EXPECT_EQ(changes, changesBefore);
}

// A snapshot kept as what differs from a base taken whole gives back the same state as
// one taken whole: the controls that differ as they were, the others as in the base, and
// it reads the choices of either.
TEST_F(ControlLayer, ASnapshotKeptAsDifferencesGivesBackTheWholeState) {
  const auto base = std::make_shared<const ui::Snapshot>(ui::Snapshot::of(box));
  combo.pick(1);
  r2.setChecked(true);
  const ui::Snapshot changed = ui::Snapshot::of(box, base);
  const ui::Snapshot whole = ui::Snapshot::of(box);
  combo.setItems({"z"});
  edit.setText("3");
  check.setChecked(true);
  r1.setChecked(true);
  changed.restore();
  EXPECT_EQ(combo.items(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(combo.itemIndex(), 1);
  EXPECT_EQ(edit.text(), "0") << "as in the base";
  EXPECT_FALSE(check.checked()) << "as in the base";
  EXPECT_TRUE(r2.checked());
  EXPECT_FALSE(r1.checked());
  EXPECT_EQ(changed.itemIndex(combo), whole.itemIndex(combo));
  EXPECT_EQ(changed.checked(r2), whole.checked(r2));
  EXPECT_EQ(changed.checked(check), whole.checked(check));
}

// A log written again is told once, with its entries already matching its lines, so that
// a view that highlights the selected entry never reads the old entries against the new
// lines.
TEST_F(ControlLayer, ALogWrittenAgainIsToldWithItsEntries) {
  ui::Memo& log = main.add<ui::Memo>("Log", box, "", ui::Rect{});
  log.setKeepsEntries(true);
  log.setEntries({"t", "a1", "a2", "a3", "b1", "b2", "c1"}, {1, 4, 6});
  log.setSelectedEntry(2);
  std::vector<std::pair<int, int>> seen;
  main.observe([&](const ui::Change& change) {
    if (&change.control == &log && change.prop == ui::Prop::Lines) {
      seen.push_back(log.entryLines(log.selectedEntry()));
    }
  });
  log.setEntries({"t", "b1", "b2", "c1"}, {1, 3});  // the first entry gone
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_EQ(log.entryOfLine(0), 0);
  EXPECT_EQ(log.entryOfLine(2), 1);
  log.setEntries({"t"}, {});
  EXPECT_EQ(log.selectedEntry(), 0);
}

// A grid's cells and marks: marks belong to their cell alone, rows given up lose theirs,
// and emptying the grid is told once, and not at all when nothing was written.
TEST_F(ControlLayer, AGridKeepsEachCellsTextAndMark) {
  ui::StringGrid& grid = main.add<ui::StringGrid>("Grid", box, ui::Rect{}, 3, 100);
  std::vector<ui::Prop> heard;
  main.observe([&](const ui::Change& c) { heard.push_back(c.prop); });
  grid.setCell(1, 0, "");  // unchanged: no notice
  grid.setCell(1, 1, "Оксид азота, длинное название");
  grid.setCell(1, 90, grid.cell(1, 1));  // a text of the column it grows
  grid.setCell(2, 2, "5");
  EXPECT_EQ(grid.cell(1, 90), "Оксид азота, длинное название");
  EXPECT_EQ(grid.cell(1, 50), "");
  EXPECT_EQ(grid.cell(3, 1), "");
  grid.setMark(2, 5, "ниже");
  grid.setMark(1, 5, "ниже");
  grid.setMark(1, 7, "другое");
  grid.setMark(1, 5, "");
  grid.setMark(1, 7, "ниже");
  grid.setMark(1, 100, "вне");  // outside the grid
  EXPECT_EQ(grid.mark(1, 5), "");
  EXPECT_EQ(grid.mark(2, 5), "ниже");
  EXPECT_EQ(grid.mark(1, 7), "ниже");
  EXPECT_EQ(grid.mark(1, 6), "");
  // Three cells and five marks changed, the cleared and the replaced mark among them. The
  // unchanged cell and the mark outside the grid add nothing.
  EXPECT_EQ(heard.size(), 8u);
  // Rows 0 to 5 stay, so the mark in row 5 survives while the mark in row 7 and the text in row 90
  // are lost; growing back to 100 brings empty rows.
  grid.setRowCount(6);
  grid.setRowCount(100);
  EXPECT_EQ(grid.mark(1, 7), "");
  EXPECT_EQ(grid.cell(1, 90), "");
  EXPECT_EQ(grid.mark(2, 5), "ниже");
  heard.clear();
  grid.emptyCells();
  grid.emptyCells();
  EXPECT_EQ(heard, (std::vector<ui::Prop>{ui::Prop::GridSize}));
  EXPECT_EQ(grid.cell(1, 1), "");
  EXPECT_EQ(grid.mark(2, 5), "");
  EXPECT_EQ(grid.rowCount(), 100);
}

}  // namespace
