// After the box of a number that cannot be read, the user is taken to where it was typed:
// the group on another medium or list item, the payment grid on another tab, chosen as the
// user would choose them and journaled as navigation. An open replays what the user did and
// takes no one anywhere.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::kBoiler;
using document_test::Runner;

struct PlaceCase {
  const char* name;
  std::string script;  // leaves a text that is not a number where it is not on show
  std::string action;  // the action whose error box names it
  std::string where;
  std::string way;  // the journal's last lines: after the action's own and its marks
  std::string control;
};

class ErrorPlace : public testing::TestWithParam<PlaceCase> {
 protected:
  DocumentFolder folder_;
};

TEST_P(ErrorPlace, TheBoxNamesItAndTheUserIsTakenThere) {
  const PlaceCase& c = GetParam();
  Runner r(folder_);
  r.run(c.script);
  ui::Application& app = r.session().program().app;
  const ui::Control& control = document::controlNamed(r.session().program(), c.control);
  ASSERT_FALSE(control.showing());
  std::vector<const ui::Control*> told;
  app.observeErrorPlace([&told](const ui::Place& place) { told.push_back(place.control); });
  const std::string before = r.session().journal().text();

  EXPECT_EQ(r.run(c.action), "message \"\\\"сто\\\" не является числом.\"\nwhere " +
                                 document::quoted(c.where) + "\n");
  EXPECT_TRUE(control.showing());
  EXPECT_EQ(told, std::vector<const ui::Control*>{&control}) << "the focus goes there once";
  const std::string journal = r.session().journal().text();
  ASSERT_TRUE(journal.starts_with(before));
  const std::string added = journal.substr(before.size());
  EXPECT_TRUE(added.ends_with(c.way)) << added;
}

INSTANTIATE_TEST_SUITE_P(
    Places, ErrorPlace,
    testing::Values(
        PlaceCase{"AGroupOnAnotherMedium",
                  "select ComboBox10 \"Сброс на рельеф\"\nclick CheckBox23\ntype Edit30 сто\n"
                  "select ComboBox10 Воздух\n",
                  "click BitBtn1\n", "Сброс на рельеф — Количество работающих на предприятии",
                  "select Form1.ComboBox10 \"Сброс на рельеф\"\n", "Form1.Edit30"},
        PlaceCase{"AnotherItemOfTheList", kBoiler + "type Edit2 сто\nselect ListBox1 Лакокраска\n",
                  "click BitBtn1\n", "Отопление — Количество",
                  "select Form1.ListBox1 \"Отопление\"\n", "Form1.Edit2"},
        PlaceCase{"TheMediumThenTheItem",
                  kBoiler + "type Edit2 сто\nselect ListBox1 АЗС\nselect ComboBox10 Отходы\n",
                  "click BitBtn1\n", "Отопление — Количество",
                  "select Form1.ComboBox10 \"Воздух\"\nselect Form1.ListBox1 \"Отопление\"\n",
                  "Form1.Edit2"},
        PlaceCase{"ALimitOnAnotherTab",
                  document_test::kCalculated + document_test::kAirTab +
                      "cell Form4.StringGrid1 1 0 сто\nselect Form4.PageControl1 Вода\n",
                  "dialog ok .\nclick Form4.BitBtn1\n", "ПДВ, Оксид азота",
                  "select Form4.PageControl1 \"Воздух\"\n", "Form4.StringGrid1"}),
    [](const auto& info) { return std::string(info.param.name); });

// A document that holds such a box unmarked tells it on open and leaves the windows as its
// lines left them: no way to the place is added to what the user did.
TEST(ErrorPlaceOnOpen, TakesNoOneAnywhere) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "e.ecofee";
  const std::string text = document_test::kBoilerLines +
                           "type Form1.Edit2 сто\nselect Form1.ListBox1 \"Лакокраска\"\n"
                           "click Form1.BitBtn1\n";
  document_test::writeBytes(file, text);
  Runner r(folder);
  r.run("open " + document::quoted(file.string()) + "\n");
  EXPECT_EQ(r.session().journal().text(), text + "# saved\n");
  EXPECT_EQ(r.session().program().form1.ListBox1.itemIndex(), 1);  // "Лакокраска"
  EXPECT_FALSE(r.session().program().form1.groups.toplivo.GroupBox2.visible());
}

}  // namespace
