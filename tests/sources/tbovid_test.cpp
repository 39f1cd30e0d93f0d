// Solid household waste by kind of activity: the norms of every kind, the actual masses,
// the captions that follow the kind and the mode, and the half-year accounting.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// Drives the group of activities by script and checks the totals, the added sums, the captions and
// the log in Memo16. A kind is chosen in ComboBox18 and CheckBox27 switches between norms and
// actual masses. Edit19 and Edit20 change meaning with that mode: days and units under norms,
// masses under actual mode. The enterprise counts by the year at Main[119]; the other kinds count
// by half-years at cell 63, so a test has to look in three vectors.
class ActivityWaste : public testing_support::SwitchedOn<app::ModuleId::TBOVid> {
 protected:
  sources::TBOVidControls& g() { return h.form1().groups.tboVid; }
  sources::TTBOVid& m() { return *h.form1().modules().tboVid; }
  // The quotes keep a name with spaces or commas together as one script argument.
  static std::string pick(const std::string& kind) {
    return "select ComboBox18 \"" + kind + "\"\n";
  }
};

struct NormCase {
  const char* id;
  const char* kind;
  const char* units;  // typed into Edit20; the days stay at their default of 250
  // Zero for the kinds counted by half-years; conversely the enterprise row has zeros in both
  // half-year fields.
  double enterprise;  // tonnes per year at 119 "ТБО пром."
  double half1;       // cubic metres at 63 "ТБО"
  // For a food shop of 100 square metres, 250 days by 16 give 4000, and 4000 / 712 is about 5.618;
  // 712 is twice 356.
  double half2;       // tonnes at 63 "ТБО"
  const char* unitsLine;
};
// Found by GoogleTest through the namespace of NormCase; it prints the id in place of the raw
// bytes.
void PrintTo(const NormCase& c, std::ostream* out) {
  *out << c.id;
}

class ActivityWasteNorm : public ActivityWaste, public ::testing::WithParamInterface<NormCase> {};

// Checks the one cell of each vector that a norm may fill, then the five log lines. The days are
// not typed, so the logged 250 also proves the default of Edit19.
TEST_P(ActivityWasteNorm, AddedEntryCountsItsNormInTheTotals) {
  const NormCase& c = GetParam();
  h.run(pick(c.kind) + "type Edit20 " + c.units + "\nadd\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(h.totals().Main[119], c.enterprise);
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf1[63], c.half1);
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf2[63], c.half2);
  core::SubstanceVector others = h.totals().Main;
  // Clearing the enterprise cell in a copy lets one comparison show that the rest of Main is zero.
  others[119] = 0;
  EXPECT_EQ(others, core::SubstanceVector{});
  EXPECT_EQ(g().Memo16.lines(), (Lines{"Добавленно:", "==============1==============",
                                       "Вид деятельности: " + std::string(c.kind),
                                       "Количество рабочих дней: 250", c.unitsLine}));
}

// Shops and the market divide the working days by 356.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActivityWasteNorm,
    ::testing::Values(
        NormCase{"Enterprise", "Учреждение, предприятие", "100", 0.02, 0, 0,
                 "Количество человек: 100"},
        NormCase{"Kindergarten", "Детский сад, ясли", "100", 0, 0.02, 4.75,
                 "Количество детей: 100"},
        NormCase{"School", "Школа, техникум, институт", "400", 0, 0.024, 4.8,
                 "Количество учащихся: 400"},
        NormCase{"Hospital", "Больница", "100", 0, 0.035, 11.5, "Количество койко-мест: 100"},
        NormCase{"FoodShop", "Продовольственный магазин", "100", 0, 20.0 / 712, 4000.0 / 712,
                 "Торговая площадь: 100 кв.м"},
        NormCase{"GoodsShop", "Промтоварный магазин", "100", 0, 12.5 / 712, 2000.0 / 712,
                 "Торговая площадь: 100 кв.м"},
        NormCase{"Market", "Рынок", "100", 0, 15.0 / 712, 2500.0 / 712,
                 "Торговая площадь: 100 кв.м"},
        NormCase{"Hotel", "Гостиница", "100", 0, 0.035, 6, "Количество мест: 100"},
        NormCase{"Theatre", "Театр, кинотеатр", "100", 0, 0.01, 1.5, "Количество мест: 100"},
        NormCase{"Sanatorium", "Санатории, пансионаты, дома отдыха", "100", 0, 0.05, 12.5,
                 "Количество мест: 100"}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(ActivityWaste, WorkingDaysScaleTheNormOfAnEntryNotYetAdded) {
  // Half the default days give half the norm: 0.035 becomes 0.0175 and 11.5 becomes 5.75. Nothing
  // is added, so the run takes these values from the entry on screen.
  h.run(pick("Больница") + "type Edit19 125\ntype Edit20 100\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf1[63], 0.0175);
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf2[63], 5.75);
  EXPECT_EQ(m().entries.AddedCount(), 0);
}

struct ActualCase {
  const char* id;
  const char* kind;
  // Edit19 takes the yearly mass of the enterprise or the first half-year of another kind, and
  // Edit20 the second half-year.
  const char* script;  // the quantities typed once the mode is on
  double enterprise;
  double half1;
  double half2;
  // The lines after the kind; actual mode logs masses alone, with no line for the working days.
  Lines log;
};
void PrintTo(const ActualCase& c, std::ostream* out) {
  *out << c.id;
}

class ActivityWasteActual : public ActivityWaste,
                            public ::testing::WithParamInterface<ActualCase> {};

// The kind is picked before CheckBox27 is clicked, since the mode's captions and the number of
// masses depend on it. No norm is applied: 7,5 typed for the enterprise is 7.5 at 119.
TEST_P(ActivityWasteActual, TakesTheMassesAsTyped) {
  const ActualCase& c = GetParam();
  h.run(pick(c.kind) + "click CheckBox27\n" + c.script + "add\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(h.totals().Main[119], c.enterprise);
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf1[63], c.half1);
  EXPECT_DOUBLE_EQ(h.totals().WasteHalf2[63], c.half2);
  // The kind's name comes from the row, because adding empties the list.
  Lines log{
      "Добавленно:", "==============1==============", "Вид деятельности: " + std::string(c.kind)};
  log.insert(log.end(), c.log.begin(), c.log.end());
  EXPECT_EQ(g().Memo16.lines(), log);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ActivityWasteActual,
    ::testing::Values(ActualCase{"Enterprise",
                                 "Учреждение, предприятие",
                                 "type Edit19 7,5\n",
                                 7.5,
                                 0,
                                 0,
                                 {"Фактическая масса отходов: 7,5 тонн/год"}},
                      ActualCase{"Market",
                                 "Рынок",
                                 "type Edit19 3\ntype Edit20 2,25\n",
                                 0,
                                 3,
                                 2.25,
                                 {"Фактическая масса отходов: 3 куб.м   за I-е полугодие",
                                  "Фактическая масса отходов: 2,25 тонн   за II-е полугодие"}}),
    [](const auto& info) { return std::string(info.param.id); });

// What the amount labels and edits show after each step of one session.
struct CaptionStep {
  // Each script continues the session, so the expected values rest on the kind, mode and numbers
  // left by the steps before it.
  const char* script;
  const char* label51;
  const char* label54;  // nullptr: Label54 and Edit20 hidden
  const char* edit19;
  const char* edit20;
};

constexpr const char* kDays = "Количество рабочих дней:";
// Compared in full, spaces included; the wide gap leaves room for the edit on the label.
constexpr const char* kActualHalf1 =
    "                           Количество:                    куб.м   за I-е полугодие";
constexpr const char* kActualHalf2 =
    "                           Количество:                    тонн   за II-е полугодие";
constexpr const char* kActualYear =
    "                           Количество:                   тонн/год";

TEST_F(ActivityWaste, CaptionsAndQuantitiesFollowTheKindAndTheMode) {
  // A change of mode or kind resets both quantities to the defaults of the resulting mode: 250 and
  // 0 under norms, 0 and 0 under actual masses. So 200 and 50 vanish when the mode goes on, and
  // the 4 typed for the market does not become the enterprise's mass. The mode itself survives a
  // change of kind, as the third and last steps show.
  const CaptionStep steps[] = {
      {"select ComboBox18 Рынок\n", kDays, "             Торговая площадь:                    кв.м",
       "250", "0"},
      {"type Edit19 200\ntype Edit20 50\nclick CheckBox27\n", kActualHalf1, kActualHalf2, "0", "0"},
      {"type Edit19 4\nselect ComboBox18 \"Учреждение, предприятие\"\n", kActualYear, nullptr, "0",
       "0"},
      {"type Edit19 4\nclick CheckBox27\n", kDays, "          Количество человек:", "250", "0"},
      {"type Edit20 5\nselect ComboBox18 Гостиница\n", kDays,
       "                 Количество мест:", "250", "0"},
      {"click CheckBox27\nselect ComboBox18 Больница\n", kActualHalf1, kActualHalf2, "0", "0"},
  };
  for (const CaptionStep& step : steps) {
    // Names the failing step, as the checks below are shared by all of them.
    SCOPED_TRACE(step.script);
    h.run(step.script);
    EXPECT_EQ(g().Label51.text(), step.label51);
    // The second amount is hidden in one case, the enterprise in actual mode, which has a single
    // yearly mass.
    EXPECT_EQ(g().Label54.visible(), step.label54 != nullptr);
    EXPECT_EQ(g().Edit20.visible(), step.label54 != nullptr);
    if (step.label54 != nullptr) {
      EXPECT_EQ(g().Label54.text(), step.label54);
    }
    EXPECT_EQ(g().Edit19.text(), step.edit19);
    EXPECT_EQ(g().Edit20.text(), step.edit20);
  }
}

TEST_F(ActivityWaste, AddingReturnsToNormModeWithNothingChosen) {
  // The enterprise in actual mode is the state furthest from the start: Label54 is hidden and
  // Edit19 holds a mass. Adding has to bring back the label, the caption of the days and the 250.
  h.run(pick("Учреждение, предприятие") + "click CheckBox27\ntype Edit19 2\nadd\n");
  EXPECT_FALSE(g().CheckBox27.checked());
  EXPECT_FALSE(g().CheckBox27.enabled());
  EXPECT_FALSE(g().Edit19.enabled());
  EXPECT_TRUE(g().Label54.visible());
  EXPECT_EQ(g().Label51.text(), kDays);
  EXPECT_EQ(g().Edit19.text(), "250");
  EXPECT_EQ(g().ComboBox18.text(), "");
  // The choice is cleared without emptying the list, which still offers its ten kinds.
  EXPECT_EQ(g().ComboBox18.items().size(), 10u);
  EXPECT_EQ(m().KindIndex, -1);
  // The entry is in Added only: counted once by the run.
  h.run("click BitBtn1\n");
  // If the added entry stayed in Current as well, the total at 119 would be 4 and not 2.
  EXPECT_EQ(m().Current, core::SubstanceVector{});
  EXPECT_DOUBLE_EQ(h.totals().Main[119], 2);
}

TEST_F(ActivityWaste, NothingChosenAddsAndCountsNothing) {
  // Adding with no kind is silent: it prints no message and leaves the log hidden.
  EXPECT_EQ(h.run("add\n"), "");
  h.run("click BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_FALSE(g().Memo16.visible());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_EQ(h.totals().WasteHalf1, core::SubstanceVector{});
  EXPECT_EQ(h.totals().WasteHalf2, core::SubstanceVector{});
}

// A change of the list that names no kind, as text typed into an editable list would give.
TEST_F(ActivityWaste, TextThatNamesNoKindIndexesNoRow) {
  h.run(pick("Рынок") + "type Edit20 100\n");
  g().ComboBox18.setText("Завод");
  // Called by hand, because choosing from the list by script would always name a row.
  g().ComboBox18.OnChange();
  EXPECT_EQ(m().KindIndex, -1);
  // With no row to take a caption from, the units get a neutral one in place of the market's
  // trading area.
  EXPECT_EQ(g().Label54.text(), "Количество:");
  EXPECT_EQ(g().Label51.text(), kDays);
  // The mode can still be switched without a kind. It then uses the half-year captions and keeps
  // both edits in view.
  h.run("click CheckBox27\n");
  EXPECT_EQ(g().Label51.text(), kActualHalf1);
  EXPECT_TRUE(g().Edit20.visible());
  h.run("type Edit19 3\nadd\nclick BitBtn1\n");
  // A mass of 3 is typed, but without a kind it has no cell to go to, so it is neither added nor
  // counted.
  EXPECT_EQ(m().entries.AddedCount(), 0);
  EXPECT_EQ(h.totals().WasteHalf1, core::SubstanceVector{});
}

struct BadNumber {
  const char* id;
  const char* entry;  // the entry being edited, with the bad text
  const char* text;
  const char* action;
  const char* where;  // the place the error box names
};
// Kept in the namespace of BadNumber so that GoogleTest picks it up and prints the id.
void PrintTo(const BadNumber& c, std::ostream* out) {
  *out << c.id;
}

class ActivityWasteBadNumber : public ActivityWaste,
                               public ::testing::WithParamInterface<BadNumber> {};

// A hotel of 100 places is added first; it must still give 6 at 63, five log lines and a count of
// one after the failure. One edit in the new entry cannot be read, and the three current vectors
// have to stay zero even when the other edit is fine.
TEST_P(ActivityWasteBadNumber, StopsTheActionAndChangesNothing) {
  const BadNumber& c = GetParam();
  h.run(pick("Гостиница") + "type Edit20 100\nadd\n" + c.entry);
  const std::string out = h.run(std::string(c.action) + "\n");
  // The place named follows the kind and the mode: Edit20 is the trading area for the market under
  // norms, and a plain quantity under actual masses.
  EXPECT_EQ(out, testing_support::conversionError(c.text, c.where));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo16.lines().size(), 5u);
  EXPECT_DOUBLE_EQ(m().entries.AddedHalf2[63], 6);
  EXPECT_EQ(m().Current, core::SubstanceVector{});
  EXPECT_EQ(m().CurrentHalf1, core::SubstanceVector{});
  EXPECT_EQ(m().CurrentHalf2, core::SubstanceVector{});
  // The hotel's 6 is missing here on purpose: adding does not touch the totals, and a run that
  // stops delivers none.
  EXPECT_EQ(h.totals().WasteHalf2, core::SubstanceVector{});
  // The faulty entry keeps its kind on screen, ready to be corrected.
  EXPECT_NE(g().ComboBox18.text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, ActivityWasteBadNumber,
    ::testing::Values(BadNumber{"DaysOnAdd", "select ComboBox18 Больница\ntype Edit19 двести\n",
                                "двести", "add", "Вид деятельности — Количество рабочих дней"},
                      BadNumber{"UnitsOnAdd", "select ComboBox18 Рынок\ntype Edit20 \"1 5\"\n",
                                "1 5", "add", "Вид деятельности — Торговая площадь"},
                      BadNumber{"DecimalPointOnAdd", "select ComboBox18 Рынок\ntype Edit19 1.5\n",
                                "1.5", "add", "Вид деятельности — Количество рабочих дней"},
                      BadNumber{"SecondHalfOnRun",
                                "select ComboBox18 Рынок\nclick CheckBox27\ntype Edit20 x\n", "x",
                                "click BitBtn1", "Вид деятельности — Количество"},
                      BadNumber{"EmptyYearlyMassOnRun",
                                "select ComboBox18 \"Учреждение, предприятие\"\nclick CheckBox27\n"
                                "type Edit19 \"\"\n",
                                "", "click BitBtn1", "Вид деятельности — Количество"}),
    [](const auto& info) { return std::string(info.param.id); });

}  // namespace
