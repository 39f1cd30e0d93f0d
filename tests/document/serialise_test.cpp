// A user action as the line a document writes: items by their quoted text unless that
// text is ambiguous, limits by their substance's name, and the line reads back.
#include "document/Serialise.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "document/Grammar.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace {

// A window with a list whose items repeat and one that starts with #, and a grid whose
// column 0 names its rows, a name twice.
struct Window {
  ui::Form form{"Form4", "", ui::Rect{0, 0, 400, 300}};
  ui::ComboBox& list = form.add<ui::ComboBox>("ComboBox1", form, "", ui::Rect{0, 0, 100, 20});
  ui::StringGrid& grid =
      form.add<ui::StringGrid>("StringGrid1", form, ui::Rect{0, 30, 300, 200}, 3, 5);
  ui::Edit& edit = form.add<ui::Edit>("Edit1", form, "", ui::Rect{0, 240, 100, 20});
  Window() {
    list.setItems({"Уголь", "Газ", "Газ", "#3", ""});
    grid.setCell(0, 0, "Оксид азота");
    grid.setCell(0, 1, "Диоксид серы");
    grid.setCell(0, 2, "Оксид азота");
  }
};

struct Case {
  const char* name;
  std::function<ui::Action(Window&)> action;
  std::string line;
};

class Serialise : public testing::TestWithParam<Case> {};

TEST_P(Serialise, WritesTheLine) {
  Window w;
  const ui::Action action = GetParam().action(w);
  const std::optional<document::Said> said = document::said(action);
  ASSERT_TRUE(said.has_value());
  const std::string line = document::lineOf(*said);
  EXPECT_EQ(line, GetParam().line);
  EXPECT_NO_THROW(document::parseScript(line)) << "the line reads back";
}

ui::Action pick(ui::Control& c, int index) {
  return ui::Action{.kind = ui::ActionKind::Pick, .target = &c, .index = index};
}
ui::Action cell(ui::StringGrid& g, int col, int row, std::string text) {
  return ui::Action{
      .kind = ui::ActionKind::Cell, .target = &g, .col = col, .row = row, .text = std::move(text)};
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Serialise,
    testing::Values(
        Case{"AUniqueItemByItsText", [](Window& w) { return pick(w.list, 0); },
             "select Form4.ComboBox1 \"Уголь\""},
        Case{"ARepeatedItemByNumber", [](Window& w) { return pick(w.list, 2); },
             "select Form4.ComboBox1 #2"},
        Case{"AnItemStartingWithHashByNumber", [](Window& w) { return pick(w.list, 3); },
             "select Form4.ComboBox1 #3"},
        Case{"AnEmptyItemQuoted", [](Window& w) { return pick(w.list, 4); },
             "select Form4.ComboBox1 \"\""},
        Case{"ALimitByName", [](Window& w) { return cell(w.grid, 1, 1, "0,5"); },
             "cell Form4.StringGrid1 1 \"Диоксид серы\" 0,5"},
        Case{"TheFirstOfARepeatedName", [](Window& w) { return cell(w.grid, 2, 0, "1"); },
             "cell Form4.StringGrid1 2 \"Оксид азота\" 1"},
        Case{"TheSecondOfARepeatedName", [](Window& w) { return cell(w.grid, 2, 2, "1"); },
             "cell Form4.StringGrid1 2 \"Оксид азота\" #2 1"},
        Case{"ARowWithoutANameByNumber", [](Window& w) { return cell(w.grid, 1, 4, "3"); },
             "cell Form4.StringGrid1 1 4 3"},
        Case{"ColumnZeroByNumber", [](Window& w) { return cell(w.grid, 0, 1, "x"); },
             "cell Form4.StringGrid1 0 1 x"},
        Case{"AnEmptyCellText", [](Window& w) { return cell(w.grid, 1, 0, ""); },
             "cell Form4.StringGrid1 1 \"Оксид азота\" \"\""},
        Case{"ATextWithBlanksAndEscapes",
             [](Window& w) {
               return ui::Action{
                   .kind = ui::ActionKind::Type, .target = &w.edit, .text = "1 \"2\"\t3\\"};
             },
             "type Form4.Edit1 \"1 \\\"2\\\"\\t3\\\\\""},
        Case{"ATextStartingWithHash",
             [](Window& w) {
               return ui::Action{.kind = ui::ActionKind::Type, .target = &w.edit, .text = "#1"};
             },
             "type Form4.Edit1 \"#1\""},
        Case{"TheCloseBox",
             [](Window& w) { return ui::Action{.kind = ui::ActionKind::Close, .form = &w.form}; },
             "close Form4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line is written out long after the action: by then the list, the grid's names and
// the window itself may have changed or gone, and the line must still say what the user saw.
TEST(SaidLine, KeepsWhatTheActionSawAfterTheWindowIsGone) {
  std::vector<document::Said> said;
  {
    Window w;
    said.push_back(*document::said(pick(w.list, 0)));
    said.push_back(*document::said(cell(w.grid, 1, 2, "7")));
    w.list.setItems({"Газ"});
    w.grid.setCell(0, 0, "Сажа");
  }
  EXPECT_EQ(document::lineOf(said[0]), "select Form4.ComboBox1 \"Уголь\"");
  EXPECT_EQ(document::lineOf(said[1]), "cell Form4.StringGrid1 1 \"Оксид азота\" #2 7");
}

}  // namespace
