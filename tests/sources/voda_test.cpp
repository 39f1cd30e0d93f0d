// Unorganized discharge: the surface runoff of the territory, entered as a user does.
#include <gtest/gtest.h>

#include <string>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

// Checks the surface runoff, which is counted straight from its controls into a total of its own,
// apart from the main one. A script chooses the kind of territory, types the numbers and sets the
// coefficient controls; BitBtn1 then computes the reductions and the Runoff total, so tests read
// those after that click. The kind comes first, since it decides which controls show and the
// numbers are disabled without it. Further tests cover what a switch off and on keeps, and input
// that stops the run.
class Runoff : public testing_support::SwitchedOn<app::ModuleId::Voda> {
 protected:
  sources::VodaControls& g() { return h.form1().groups.voda; }
  sources::TVoda& m() { return *h.form1().modules().voda; }
};

struct Territory {
  const char* name;
  // Must be empty or end in a line break, because the test appends the calculation click directly.
  std::string steps;  // the kind chosen, the numbers typed, the coefficient controls clicked
  testing_support::Cells tonnes;  // every other index stays 0
};

class RunoffOfATerritory : public Runoff, public ::testing::WithParamInterface<Territory> {};

TEST_P(RunoffOfATerritory, GoesIntoTheRunoffTotalOnly) {
  h.run(GetParam().steps + "click BitBtn1\n");
  testing_support::expectCells(h.totals().Runoff, GetParam().tonnes);
  // A value-initialized vector is all zeros, so any runoff leaking into the main total fails here.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// These scripts are plain pointers, so a row that adds steps wraps them in std::string first; two
// C strings cannot be joined with +.
constexpr const char* kIndustrial =
    "select ComboBox24 \"Промышленное предприятие\"\ntype Edit32 10\ntype Edit33 400\n"
    "type Edit34 150\n";
constexpr const char* kEroded =
    "select ComboBox24 \"Эродированные и эрозионно опасные земли\"\ntype Edit32 100\n";
constexpr const char* kLogging =
    "select ComboBox24 \"Территории рубок главного пользования\"\ntype Edit32 10\n"
    "type Edit33 400\ntype Edit34 150\n";

// The eroded rows differ by a factor alone: 0.010206 without strips, a tenth of it with meadow
// strips, and 0.010206 x 0.004 = 0.000040824 with spruce. In the logging rows index 97 has a
// concentration of 41.875 / 0.008375 = 5000, and 5000 x 0.0163175 gives the 81.5875 of clear
// cutting.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunoffOfATerritory,
    ::testing::Values(
        Territory{
            "Industrial", kIndustrial, {{97, 28.3}, {98, 2.9715}, {103, 0.77825}, {104, 7.075}}},
        Territory{"ErodedNoStrips", kEroded, {{97, 0.010206}}},
        // precipitation does not enter the formula of eroded land
        Territory{"ErodedNoStripsRainy",
                  std::string(kEroded) + "type Edit33 900\ntype Edit34 300\n",
                  {{97, 0.010206}}},
        Territory{
            "ErodedStripsMeadow", std::string(kEroded) + "click CheckBox25\n", {{97, 0.0010206}}},
        Territory{"ErodedStripsSpruce",
                  std::string(kEroded) + "click CheckBox25\nclick RadioButton10\n",
                  {{97, 0.000040824}}},
        Territory{"LoggingClearCutting",
                  kLogging,
                  {{97, 81.5875},
                   {98, 57.4376},
                   {103, 1.2238125},
                   {105, 0.45689},
                   {107, 0.163175},
                   {108, 0.4732075},
                   {109, 2.447625},
                   {110, 0.7669225},
                   {111, 0.4732075},
                   {112, 0.13054},
                   {113, 1.76229},
                   {114, 0.2773975},
                   {115, 0.05384775}}},
        // every substance of logging areas is its concentration x 0.008375 (clear: 0.0163175)
        Territory{"LoggingGradualCutting",
                  std::string(kLogging) + "click RadioButton11\n",
                  {{97, 41.875},
                   {98, 29.48},
                   {103, 0.628125},
                   {105, 0.2345},
                   {107, 0.08375},
                   {108, 0.242875},
                   {109, 1.25625},
                   {110, 0.393625},
                   {111, 0.242875},
                   {112, 0.067},
                   {113, 0.9045},
                   {114, 0.142375},
                   {115, 0.0276375}}},
        Territory{"NoKindChosen", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Runoff, TheReductionsFollowTheKindAndItsControls) {
  // The reductions are set by the calculation, so each change of controls is followed by BitBtn1
  // before they are read.
  h.run(std::string(kLogging) + "click RadioButton11\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(m().Reduction1, 0.4);
  EXPECT_DOUBLE_EQ(m().Reduction2, 0.5);
  h.run("click RadioButton12\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(m().Reduction1, 1.0);
  EXPECT_DOUBLE_EQ(m().Reduction2, 0.85);
  h.run(
      "select ComboBox24 \"Эродированные и эрозионно опасные земли\"\nclick CheckBox25\n"
      "click RadioButton10\nclick BitBtn1\n");
  // Both kinds share this field: the 1.0 left by clear cutting is overwritten with the factor for
  // spruce strips.
  EXPECT_DOUBLE_EQ(m().Reduction1, 0.004);
  EXPECT_DOUBLE_EQ(m().Reduction2, 0.85);  // eroded land leaves it alone
}

TEST_F(Runoff, TheCoefficientControlsShowForTheirKindOnly) {
  EXPECT_FALSE(g().GroupBox26.visible());
  EXPECT_FALSE(g().Panel2.visible());
  h.run("select ComboBox24 \"Территории рубок главного пользования\"\n");
  // GroupBox26 belongs to logging areas and Panel2 to eroded land; a kind with neither, such as
  // the building sites below, hides both.
  EXPECT_TRUE(g().GroupBox26.visible());
  EXPECT_FALSE(g().Panel2.visible());
  h.run("select ComboBox24 \"Эродированные и эрозионно опасные земли\"\n");
  EXPECT_FALSE(g().GroupBox26.visible());
  EXPECT_TRUE(g().Panel2.visible());
  // The kind of stands is chosen only once there are strips, and starts at meadow or birch.
  EXPECT_FALSE(g().RadioButton10.enabled());
  // Strips on, spruce chosen, strips off: the last click must also put the choice back to
  // RadioButton9, or spruce would return with the next strips.
  h.run("click CheckBox25\nclick RadioButton10\nclick CheckBox25\n");
  EXPECT_TRUE(g().RadioButton9.checked());
  EXPECT_FALSE(g().RadioButton10.enabled());
  h.run("select ComboBox24 \"Строительные площадки\"\n");
  EXPECT_FALSE(g().GroupBox26.visible());
  EXPECT_FALSE(g().Panel2.visible());
}

TEST_F(Runoff, SwitchingOffAndOnKeepsThePrecipitation) {
  // CheckBox24 clicked twice switches the section off and on again. The logging script before it
  // gives every control a value that differs from its start, except CheckBox25.
  h.run(std::string(kLogging) + "click RadioButton11\nclick CheckBox24\nclick CheckBox24\n");
  EXPECT_EQ(g().Edit32.text(), "0");
  EXPECT_EQ(g().Edit33.text(), "400");
  EXPECT_EQ(g().Edit34.text(), "150");
  // The precipitation is kept but locked until a kind is chosen again.
  EXPECT_FALSE(g().Edit33.enabled());
  EXPECT_EQ(m().KindIndex, -1);
  EXPECT_EQ(g().ComboBox24.text(), "");
  EXPECT_TRUE(g().RadioButton12.checked());
  EXPECT_FALSE(g().CheckBox25.checked());
  // Only Edit32 is typed anew. The result equals the Industrial row's 28.3 because the kept 400
  // and 150 still enter the formula.
  h.run("select ComboBox24 \"Промышленное предприятие\"\ntype Edit32 10\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(h.totals().Runoff[97], 28.3);
}

TEST_F(Runoff, HasNoPopupMenu) {
  EXPECT_EQ(g().GroupBox24.popupMenu(), nullptr);
}

struct BadRunoff {
  const char* kind;
  // The control's name, used both in the script and to find the control for the expected message.
  const char* edit;
};

class RunoffBadNumber : public Runoff, public ::testing::WithParamInterface<BadRunoff> {};

// Eroded land does not use the precipitation, but a bad number there still stops the run.
TEST_P(RunoffBadNumber, StopsTheRun) {
  // Where the bad edit is Edit32 itself, "abc" replaces the 10 typed just before.
  h.run(std::string("select ComboBox24 \"") + GetParam().kind + "\"\ntype Edit32 10\ntype " +
        GetParam().edit + " abc\n");
  const std::string out = h.run("click BitBtn1\n");
  // The message names the edit at fault, so it is built from the control found on the form.
  EXPECT_EQ(out, testing_support::conversionError("abc", *h.form1().form.find(GetParam().edit)));
  EXPECT_EQ(h.totals().Runoff, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

// No name generator here, so GoogleTest numbers the cases from 0 in this order.
INSTANTIATE_TEST_SUITE_P(
    Edits, RunoffBadNumber,
    ::testing::Values(BadRunoff{"Промышленное предприятие", "Edit32"},
                      BadRunoff{"Промышленное предприятие", "Edit33"},
                      BadRunoff{"Промышленное предприятие", "Edit34"},
                      BadRunoff{"Эродированные и эрозионно опасные земли", "Edit33"},
                      BadRunoff{"Эродированные и эрозионно опасные земли", "Edit34"}));

TEST_F(Runoff, AListChangeThatSelectsNothingLeavesNoKind) {
  h.run(std::string(kIndustrial));
  // Unlike the boiler lists, which ignore such a change, this one drops the kind, and the
  // calculation then yields zeros without the industrial figures.
  g().ComboBox24.pick(-1);  // as when text is typed into the box
  EXPECT_EQ(m().KindIndex, -1);
  h.run("click BitBtn1\n");
  EXPECT_EQ(h.totals().Runoff, core::SubstanceVector{});
}

}  // namespace
