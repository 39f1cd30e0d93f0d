// Metal machining through the main window, as a user enters it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::conversionError;
using testing_support::expectCells;

// Tests built on this fixture act through script commands, as a user would, then compare two sides
// of the same group: the module's indexes and amounts, and the state of its controls. A change to
// one side that forgets the other shows up as a failed check.
class MetallTest : public testing_support::SwitchedOn<app::ModuleId::Metall> {
 protected:
  sources::TMetall& metall() { return *h.form1().modules().metall; }
  sources::MetallControls& controls() { return h.form1().groups.metall; }
};

// One entry to type and the amounts it must give. The name ends up in the test's own name, so it
// has to be unique within the table and made of letters, digits and underscores.
struct MachineCase {
  const char* name;
  const char* kind;
  const char* diameter;  // nullptr: a kind without diameters
  const char* hours;
  const char* cleaning;  // percent; nullptr: no gas cleaning
  // Pairs of substance index and expected amount. An empty list expects no amounts, as with a
  // drill cleaned at 100 percent.
  Cells cells;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const MachineCase& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds the parameter to a fixture that already has a test base; TestWithParam
// would bring in a second ::testing::Test.
class MetallRates : public MetallTest, public ::testing::WithParamInterface<MachineCase> {};

// The entry is never added, so the amounts come from what is on screen. For the drill, 0.007 g/s ×
// 3.6 × 0.2 × 500 hours × 0.001 = 0.00252; cleaning at 150 percent multiplies that by 1 − 1.5 and
// gives −0.00126.
TEST_P(MetallRates, RunCountsTheEntryOnScreen) {
  const MachineCase& c = GetParam();
  // The kind goes first because it decides whether there is a diameter to choose and whether the
  // hours can be typed yet.
  std::string script = std::string("select ComboBox12 \"") + c.kind + "\"\n";
  if (c.diameter != nullptr) script += std::string("select ComboBox13 ") + c.diameter + "\n";
  script += std::string("type Edit15 ") + c.hours + "\n";
  // The box is ticked before the degree is typed, since Edit13 is disabled while cleaning is off.
  // This piece has no line end of its own, hence the one in front of the click below.
  if (c.cleaning != nullptr) script += std::string("click CheckBox11\ntype Edit13 ") + c.cleaning;
  h.run(script + "\nclick BitBtn1");
  expectCells(metall().Current, c.cells);
}

// Grams per second × 3.6 × 0.2 × hours × 0.001; sharpening writes the air entry [118].
INSTANTIATE_TEST_SUITE_P(
    Machines, MetallRates,
    ::testing::Values(
        MachineCase{"CylindricalGrinder",
                    "Круглошлифовальный станок",
                    "100",
                    "1000",
                    nullptr,
                    {{46, 0.0072}, {47, 0.01296}}},
        MachineCase{"CylindricalGrinderCleaned80",
                    "Круглошлифовальный станок",
                    "100",
                    "1000",
                    "80",
                    {{46, 0.00144}, {47, 0.002592}}},
        MachineCase{"SurfaceGrinder350",
                    "Плоскошлифовальный станок",
                    "350",
                    "2000",
                    nullptr,
                    {{46, 0.0288}, {47, 0.0432}}},
        MachineCase{"Sharpening300",
                    "Заточной станок",
                    "300",
                    "1000",
                    nullptr,
                    {{47, 0.00936}, {118, 0.01512}}},
        MachineCase{"DiamondSharpening250",
                    "Заточной станок с алмазным кругом",
                    "250",
                    "1000",
                    nullptr,
                    {{47, 0.01008}, {48, 0.00432}}},
        MachineCase{"Lathe",
                    "Токарный станок/Автоматы малых и средних размеров",
                    nullptr,
                    "1000",
                    nullptr,
                    {{49, 0.004536}}},
        MachineCase{"LongitudinalAutomaton",
                    "Токарный одношпиндельный автомат продольного точения",
                    nullptr,
                    "1000",
                    nullptr,
                    {{49, 0.0013032}}},
        MachineCase{"Drill", "Сверлильный станок", nullptr, "500", nullptr, {{47, 0.00252}}},
        MachineCase{"DrillCleaned100", "Сверлильный станок", nullptr, "500", "100", {}},
        // Not bounded: above 100 percent the amount turns negative.
        MachineCase{
            "DrillCleaned150", "Сверлильный станок", nullptr, "500", "150", {{47, -0.00126}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MetallTest, KindsWithoutDiameterHideTheList) {
  // Each pass ends on a kind with diameters, so the next kind has a visible list to hide.
  for (const char* kind :
       {"Токарный станок/Автоматы малых и средних размеров",
        "Токарный одношпиндельный автомат продольного точения", "Сверлильный станок"}) {
    SCOPED_TRACE(kind);
    h.run(std::string("select ComboBox12 \"") + kind + "\"");
    EXPECT_FALSE(controls().Label36.visible());
    EXPECT_FALSE(controls().ComboBox13.visible());
    EXPECT_TRUE(controls().Edit15.enabled());  // the selection is complete at once
    // Index 0 with nothing picked marks the diameter as settled; −1 below means that a choice is
    // still owed, which is why the hours stay locked there.
    EXPECT_EQ(metall().DiameterIndex, 0);

    h.run("select ComboBox12 \"Заточной станок\"");
    EXPECT_TRUE(controls().Label36.visible());
    EXPECT_TRUE(controls().ComboBox13.visible());
    EXPECT_EQ(controls().ComboBox13.items().size(), 5u);
    EXPECT_FALSE(controls().Edit15.enabled());
    EXPECT_EQ(metall().DiameterIndex, -1);
  }
}

// The degree is read even when it has no effect on the amount, so stale text in a disabled edit
// can still block an entry.
TEST_F(MetallTest, CleaningDegreeIsParsedWithoutCleaning) {
  h.run("select ComboBox12 \"Сверлильный станок\"\ntype Edit15 500");
  // Typed while cleaning was on, then cleaning switched off: the text stays and is ignored.
  h.run("click CheckBox11\ntype Edit13 50\nclick CheckBox11\nclick BitBtn1");
  EXPECT_FALSE(controls().Edit13.enabled());
  EXPECT_FALSE(metall().HasGasCleaning);
  // The full amount: had the 50 percent been applied, this would be 0.00126.
  EXPECT_DOUBLE_EQ(metall().Current[47], 0.00252);

  // Not a number there stops "Добавить" although cleaning is off.
  h.run("click CheckBox11\ntype Edit13 x\nclick CheckBox11");
  // run returns what the commands print, here the error box with the rejected text and the caption
  // of the field.
  EXPECT_EQ(h.run("add"),
            conversionError("x", "Механ. обработка металлов — Степень очистки воздуха"));
  EXPECT_EQ(metall().entries.AddedCount(), 0);
}

// One edit and a text it must refuse. The edit is given by control name, so the same string serves
// the script and form.find.
struct BadCase {
  const char* name;
  const char* edit;
  const char* text;
};
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class MetallBadNumber : public MetallTest, public ::testing::WithParamInterface<BadCase> {};

// One good entry is added first, so that "nothing changed" is checked against a log and a sum that
// are not empty.
TEST_P(MetallBadNumber, StopsAndChangesNothing) {
  h.run("select ComboBox12 \"Сверлильный станок\"\ntype Edit15 500\nadd");
  // Plain auto makes copies, so the later comparison is with the state before the failed command.
  const auto lines = controls().Memo7.lines();
  const auto added = metall().entries.Added;
  const BadCase& c = GetParam();
  // Both edits first get a good value and then one of them is overwritten, which leaves a single
  // field to blame. The quotes let an empty text be passed as an argument.
  h.run(std::string("select ComboBox12 \"Заточной станок\"\nselect ComboBox13 200\n") +
        "click CheckBox11\ntype Edit15 1000\ntype Edit13 50\ntype " + c.edit + " \"" + c.text +
        "\"");

  EXPECT_EQ(h.run("add"), conversionError(c.text, *h.form1().form.find(c.edit)));
  EXPECT_EQ(metall().entries.AddedCount(), 1);
  EXPECT_EQ(controls().Memo7.lines(), lines);
  EXPECT_EQ(metall().entries.Added, added);
  // Positions count from 0: "Заточной станок" is the third kind and 200 the third diameter.
  EXPECT_EQ(controls().ComboBox12.itemIndex(), 2);  // the entry stays on screen
  EXPECT_EQ(controls().ComboBox13.itemIndex(), 2);
  EXPECT_TRUE(controls().CheckBox11.checked());
  // The cast is unchecked, so a case may name nothing but an Edit.
  EXPECT_EQ(static_cast<const ui::Edit&>(*h.form1().form.find(c.edit)).text(), c.text);

  EXPECT_EQ(h.run("click BitBtn1"), conversionError(c.text, *h.form1().form.find(c.edit)));
  // The good entry added earlier does not reach the totals either: a run that stops leaves no
  // partial result.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

// An empty text is an error and not zero. "1.5" fails because of the point; fractions are typed
// with a comma elsewhere in these tests, as in "12,5".
INSTANTIATE_TEST_SUITE_P(Edits, MetallBadNumber,
                         ::testing::Values(BadCase{"HoursWord", "Edit15", "abc"},
                                           BadCase{"HoursEmpty", "Edit15", ""},
                                           BadCase{"DegreePoint", "Edit13", "1.5"},
                                           BadCase{"DegreeEmpty", "Edit13", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// With an index of −1, adding and running must do nothing, without using the index to look up a
// rate.
TEST_F(MetallTest, ChangesThatSelectNoItemIndexNothing) {
  h.run("select ComboBox12 \"Заточной станок\"\nselect ComboBox13 200\ntype Edit15 1000");
  controls().ComboBox13.setItemIndex(-1);
  // The handler is called directly, with the box already on no item.
  controls().ComboBox13.OnChange();
  EXPECT_EQ(metall().DiameterIndex, -1);
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(metall().entries.AddedCount(), 0);
  EXPECT_EQ(metall().Current, core::SubstanceVector{});

  // Losing the kind also takes away the diameters: their index falls back to −1 and the list is
  // emptied and disabled.
  controls().ComboBox12.setItemIndex(-1);
  controls().ComboBox12.OnChange();
  EXPECT_EQ(metall().KindIndex, -1);
  EXPECT_EQ(metall().DiameterIndex, -1);
  EXPECT_TRUE(controls().ComboBox13.items().empty());
  EXPECT_FALSE(controls().ComboBox13.enabled());
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(metall().entries.AddedCount(), 0);
  EXPECT_EQ(metall().Current, core::SubstanceVector{});
}

TEST_F(MetallTest, AddingClearsTheCleaningAndShowsTheDiameterAgain) {
  h.run(
      "select ComboBox12 \"Сверлильный станок\"\ntype Edit15 500\nclick CheckBox11\n"
      "type Edit13 20\nadd");
  // 0.00252 with 20 percent removed: 0.00252 × 0.8 = 0.002016.
  EXPECT_DOUBLE_EQ(metall().entries.Added[47], 0.002016);
  EXPECT_FALSE(controls().CheckBox11.checked());
  EXPECT_FALSE(controls().Label37.enabled());
  EXPECT_FALSE(controls().Edit13.enabled());
  EXPECT_EQ(controls().Edit13.text(), "0");
  EXPECT_EQ(controls().Edit15.text(), "0");
  // The drill had hidden the list. Adding resets the choice, so the list and its label come back.
  EXPECT_TRUE(controls().ComboBox13.visible());
  EXPECT_TRUE(controls().Label36.visible());
  h.run("click BitBtn1");
  EXPECT_EQ(metall().Current, core::SubstanceVector{});  // not counted twice
}

}  // namespace
