// Stationary diesel plants through the main window, as a user enters them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::conversionError;
using testing_support::expectCells;

// Drives the diesel group with short text scripts and then reads the results back from the module
// and its controls. A calculation fills Current from the entry on screen, while "add" moves that
// entry into entries.Added and Memo6 and clears the group choice. The tests pin down what each
// step may change, above all that refused input leaves both stores and the screen as they were.
class DizelTest : public testing_support::SwitchedOn<app::ModuleId::Dizel> {
 protected:
  // Returns a reference through the module pointer, so a test sees the state left by the last
  // script it ran.
  sources::TDizel& dizel() { return *h.form1().modules().dizel; }
  sources::DizelControls& controls() { return h.form1().groups.dizel; }
};

struct FuelCase {
  const char* name;
  const char* group;
  const char* state;  // the radio button clicked
  const char* fuel;   // tonnes per year
  // Expected amounts by substance index, in tonnes per year.
  Cells cells;
};
// GoogleTest finds this by argument type and prints the short name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const FuelCase& c, std::ostream* os) {
  *os << c.name;
}

// DizelTest is an ordinary fixture, so the parameter comes in through WithParamInterface rather
// than TestWithParam.
class DizelFactors : public DizelTest, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(DizelFactors, RunCountsTheEntryOnScreen) {
  const FuelCase& c = GetParam();
  h.run(std::string("select ComboBox11 ") + c.group + "\nclick " + c.state + "\ntype Edit11 " +
        c.fuel + "\nclick BitBtn1");
  expectCells(dizel().Current, c.cells);
}

// Nitrogen oxides at [0] take 0.93 of the factor; [57] never receives anything.
INSTANTIATE_TEST_SUITE_P(Groups, DizelFactors,
                         ::testing::Values(FuelCase{"A_before_repair_10t",
                                                    "А",
                                                    "RadioButton3",
                                                    "10",
                                                    {{0, 0.3999},
                                                     {2, 0.3},
                                                     {3, 0.00000055},
                                                     {42, 0.15},
                                                     {43, 0.03},
                                                     {44, 0.045},
                                                     {45, 0.006}}},
                                           FuelCase{"G_after_repair_100t",
                                                    "Г",
                                                    "RadioButton4",
                                                    "100",
                                                    {{0, 3.999},
                                                     {2, 3.6},
                                                     {3, 0.0000069},
                                                     {42, 1.88},
                                                     {43, 0.315},
                                                     {44, 0.51},
                                                     {45, 0.076}}},
                                           FuelCase{"V_before_repair_2_5t",
                                                    "В",
                                                    "RadioButton3",
                                                    "2,5",
                                                    {{0, 0.081375},
                                                     {2, 0.055},
                                                     {3, 0.0000001125},
                                                     {42, 0.025},
                                                     {43, 0.00375},
                                                     {44, 0.015},
                                                     {45, 0.001}}},
                                           FuelCase{"B_after_repair_1t",
                                                    "Б",
                                                    "RadioButton4",
                                                    "1",
                                                    {{0, 0.03534},
                                                     {2, 0.031},
                                                     {3, 0.000000063},
                                                     {42, 0.015},
                                                     {43, 0.0025},
                                                     {44, 0.0051},
                                                     {45, 0.0006}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same 10 t of group А give 0.3 before repair and 0.36 after it. The second run touches
// neither the list nor the edit, so the new value can come only from reading the radio button
// during the calculation.
TEST_F(DizelTest, StateIsReadWhenComputingAndNamedInTheLog) {
  h.run("select ComboBox11 А\ntype Edit11 10\nclick BitBtn1");
  EXPECT_DOUBLE_EQ(dizel().Current[2], 0.3);
  // The group stays chosen; only the radio button changes.
  h.run("click RadioButton4\nclick BitBtn1");
  EXPECT_DOUBLE_EQ(dizel().Current[2], 0.36);
  h.run("add");
  const auto& lines = controls().Memo6.lines();
  // One title line and four lines for the entry. The assertion stops the test here, because
  // lines[2] below must exist.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "Стационарные дизельные установки: Прошедших капитальный ремонт");
  EXPECT_DOUBLE_EQ(dizel().entries.Added[2], 0.36);
  // After "Добавить" the state is back to before capital repair.
  EXPECT_TRUE(controls().RadioButton3.checked());
  EXPECT_FALSE(controls().RadioButton4.checked());
  // -1 stands for no group, so the next entry has to choose one again.
  EXPECT_EQ(dizel().GroupIndex, -1);
}

class DizelBadFuel : public DizelTest, public ::testing::WithParamInterface<const char*> {};

// One good entry is added first, so that a refused second one has something it could damage: a
// count, a log and sums.
TEST_P(DizelBadFuel, StopsAndChangesNothing) {
  h.run("select ComboBox11 А\ntype Edit11 10\nadd");
  // Plain auto copies the lines and, below, the sums. With references the later comparisons would
  // set the live state against itself.
  const auto lines = controls().Memo6.lines();
  const auto added = dizel().entries.Added;
  const std::string text = GetParam();
  // The quotes let the empty text through as an argument of its own.
  h.run("select ComboBox11 Б\ntype Edit11 \"" + text + "\"");

  EXPECT_EQ(h.run("add"), conversionError(text, "Дизельные установки — Количество"));
  // Still the one entry of group А.
  EXPECT_EQ(dizel().entries.AddedCount(), 1);
  EXPECT_EQ(controls().Memo6.lines(), lines);
  EXPECT_EQ(dizel().entries.Added, added);
  EXPECT_EQ(controls().ComboBox11.itemIndex(), 1);  // the entry stays on screen
  EXPECT_EQ(controls().Edit11.text(), text);
  EXPECT_TRUE(controls().Edit11.enabled());

  // The calculation refuses the same text with the same message as "add".
  EXPECT_EQ(h.run("click BitBtn1"), conversionError(text, "Дизельные установки — Количество"));
  // Main stays all zeros although a good entry is waiting in Added: the run stops before any of it
  // reaches the totals.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

// Letters, nothing at all, a point where the decimal comma belongs ("2,5" is accepted above), and
// one comma too many.
INSTANTIATE_TEST_SUITE_P(Texts, DizelBadFuel, ::testing::Values("abc", "", "1.5", "1,2,3"));

// Without a group "add" is no error: it returns no message, counts nothing and leaves the log
// hidden.
TEST_F(DizelTest, NoGroupChosenAddsNothing) {
  EXPECT_EQ(h.run("add"), "");
  EXPECT_EQ(dizel().entries.AddedCount(), 0);
  EXPECT_FALSE(controls().Memo6.visible());

  // A change of the list that selects no item: no group, while the fuel stays usable.
  h.run("select ComboBox11 А\ntype Edit11 10");
  // Sets the index and then calls the handler by hand, since a script selects an item by its text
  // and cannot select none.
  controls().ComboBox11.setItemIndex(-1);
  controls().ComboBox11.OnChange();
  EXPECT_EQ(dizel().GroupIndex, -1);
  EXPECT_TRUE(controls().Edit11.enabled());
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(dizel().entries.AddedCount(), 0);
  // Just the title line, with no entry below it.
  EXPECT_EQ(controls().Memo6.lines().size(), 1u);
  // The edit still holds 10, yet without a group there is no factor to multiply it by.
  EXPECT_EQ(dizel().Current, core::SubstanceVector{});
}

// The count wraps to 0 at the 256th entry, but the log and the sums go on growing, so a count of 0
// does not prove that nothing was added.
TEST_F(DizelTest, TheCounterIsEightBitsWhileAddedKeepsSumming) {
  std::string script;
  // The group is chosen again in each round because "add" resets it; without that the later rounds
  // would add nothing.
  for (int n = 0; n < 256; ++n) script += "select ComboBox11 А\ntype Edit11 1\nadd\n";
  h.run(script);
  EXPECT_EQ(dizel().entries.AddedCount(), 0);
  const auto& lines = controls().Memo6.lines();
  ASSERT_EQ(lines.size(), 1u + 256u * 4u);
  EXPECT_EQ(lines[1 + 255 * 4], "==============0==============");
  EXPECT_EQ(lines[1 + 254 * 4], "==============255==============");
  // 30 kg per tonne gives 0.03 t an entry, 7.68 t in all. The tolerance allows for the rounding of
  // 256 separate additions.
  EXPECT_NEAR(dizel().entries.Added[2], 256 * 0.03, 1e-12);
}

// Clicking CheckBox9 a second time switches the group off; the count, the sums and the logged
// entries go together.
TEST_F(DizelTest, SwitchingOffDiscardsTheEntries) {
  h.run("select ComboBox11 А\ntype Edit11 10\nadd\nclick CheckBox9");
  EXPECT_EQ(dizel().entries.AddedCount(), 0);
  EXPECT_EQ(dizel().entries.Added, core::SubstanceVector{});
  EXPECT_EQ(controls().Memo6.lines(), std::vector<std::string>{"Добавленно:"});
  EXPECT_FALSE(controls().Memo6.visible());
  EXPECT_FALSE(controls().ComboBox11.enabled());
  EXPECT_FALSE(controls().RadioButton4.enabled());
}

}  // namespace
