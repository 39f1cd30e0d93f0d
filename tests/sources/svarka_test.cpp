// Welding and cutting through the main window, as a user enters them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::conversionError;
using testing_support::expectCells;

// One spelling for both uses: the item to select and the mark by which the tests tell cutting from
// the other kinds.
const char* const kCutting = "Резка металов";

// Joins the module, where indexes and amounts are checked, with the controls that the script
// commands work on.
class SvarkaTest : public testing_support::SwitchedOn<app::ModuleId::Svarka> {
 protected:
  sources::TSvarka& svarka() { return *h.form1().modules().svarka; }
  sources::SvarkaControls& controls() { return h.form1().groups.svarka; }
  // Kind before grade: a change of kind refills the list of grades and clears the choice made
  // there. Both names are quoted because many contain spaces.
  void choose(const std::string& kind, const std::string& grade) {
    h.run("select ComboBox14 \"" + kind + "\"\nselect ComboBox15 \"" + grade + "\"");
  }
};

// One entry with its expected amounts. The meaning of amount depends on the kind, and hours is
// null for kinds that don't use it, which leaves Edit12 untouched.
struct WeldingCase {
  const char* name;
  const char* kind;
  const char* grade;
  const char* amount;  // kg per year, or days per year for cutting
  const char* hours;   // per day, cutting only
  Cells cells;
};
// Makes GoogleTest print the case's name in a failure, not the bytes of the struct.
void PrintTo(const WeldingCase& c, std::ostream* os) {
  *os << c.name;
}

class SvarkaFactors : public SvarkaTest, public ::testing::WithParamInterface<WeldingCase> {};

// Runs without adding, so Current is computed from the screen. Welding scales with the mass: 22 g
// per kg of acetylene × 500 kg gives 0.011. Cutting scales with days × hours: 250 × 2 = 500 hours,
// and 0.0317 / 500 = 0.0000634 for each hour in [2].
TEST_P(SvarkaFactors, RunCountsTheEntryOnScreen) {
  const WeldingCase& c = GetParam();
  choose(c.kind, c.grade);
  std::string script = std::string("type Edit14 ") + c.amount + "\n";
  // Typed after the grade was chosen, because Edit12 is disabled until then.
  if (c.hours != nullptr) script += std::string("type Edit12 ") + c.hours + "\n";
  h.run(script + "click BitBtn1");
  expectCells(svarka().Current, c.cells);
}

// Cutting writes manganese to [59], welding and surfacing to [52].
INSTANTIATE_TEST_SUITE_P(
    Grades, SvarkaFactors,
    ::testing::Values(
        WeldingCase{"ArcUONI13_45",
                    "Ручная дуговая сварка",
                    "УОНИ-13/45",
                    "1000",
                    nullptr,
                    {{2, 0.0133},
                     {51, 0.01069},
                     {52, 0.00092},
                     {54, 0.0014},
                     {55, 0.0033},
                     {56, 0.00075},
                     {57, 0.0015}}},
        WeldingCase{"ArcEA606",
                    "Ручная дуговая сварка",
                    "ЭА 606/П",
                    "500",
                    nullptr,
                    {{2, 0.0007},
                     {51, 0.00486},
                     {52, 0.00034},
                     {53, 0.00015},
                     {56, 0.000002},
                     {57, 0.00065}}},
        WeldingCase{"ShieldedWire",
                    "Полуавтоматическая сварка сталей в защитных средах",
                    "Св-0,81Г2С",
                    "200",
                    nullptr,
                    {{51, 0.001534}, {52, 0.00038}, {54, 0.000086}}},
        WeldingCase{"SurfacingWire2_0FluoridesNoNickel",
                    "Дуговая наплавка с газоплазменным напылением",
                    "Св-08Г2С (2,0)",
                    "1000",
                    nullptr,
                    {{51, 0.0077}, {52, 0.0015}, {55, 0.0022}}},
        WeldingCase{"SurfacingWire1_6NickelNoFluorides",
                    "Дуговая наплавка с газоплазменным напылением",
                    "Св-08Г2С (1,6)",
                    "1000",
                    nullptr,
                    {{51, 0.0087}, {52, 0.0003}, {58, 0.0013}}},
        WeldingCase{"CalciumCarbide",
                    "Газовая сварка стали",
                    "Карбид кальция",
                    "1000",
                    nullptr,
                    {{57, 0.0089375}}},
        WeldingCase{"Acetylene", "Газовая сварка стали", "Ацетилен", "500", nullptr, {{57, 0.011}}},
        WeldingCase{"CarbonSteel10mm",
                    kCutting,
                    "Сталь углеродистая (10 мм)",
                    "250",
                    "2",
                    {{2, 0.0317}, {51, 0.06455}, {57, 0.03205}, {59, 0.00095}}},
        WeldingCase{"ManganeseSteel5mm",
                    kCutting,
                    "Высокомарганцовистая сталь (5 мм)",
                    "100",
                    "8",
                    {{2, 0.03696}, {51, 0.06256}, {57, 0.02904}, {59, 0.00128}, {61, 0.00024}}},
        WeldingCase{"AlloySteel20mmHalfHour",
                    kCutting,
                    "Качественная легированная сталь (20 мм)",
                    "10",
                    "0,5",
                    {{2, 0.000286}, {51, 0.001085}, {57, 0.0002245}, {60, 0.000025}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same two edits serve both ways of entry. Cutting turns the mass into days by changing the
// labels around Edit14 and shows Edit12 for the hours.
TEST_F(SvarkaTest, CuttingInputsShownOnlyForCutting) {
  for (const auto* kind :
       {"Ручная дуговая сварка", "Полуавтоматическая сварка сталей в защитных средах",
        "Дуговая наплавка с газоплазменным напылением", "Газовая сварка стали", kCutting}) {
    SCOPED_TRACE(kind);
    // Converted to std::string so that the characters are compared and not the pointers.
    const bool cutting = std::string(kind) == kCutting;
    h.run(std::string("select ComboBox14 \"") + kind + "\"");
    EXPECT_EQ(controls().Label42.visible(), cutting);
    EXPECT_EQ(controls().Edit12.visible(), cutting);
    EXPECT_EQ(controls().Label43.visible(), cutting);
    EXPECT_EQ(controls().Label39.text(), cutting ? "Количество дней работы:" : "Количество:");
    EXPECT_EQ(controls().Label40.text(), cutting ? "дней/год" : "кг");
    EXPECT_FALSE(controls().Edit12.enabled());  // until a grade is chosen
    EXPECT_FALSE(controls().Edit14.enabled());
    // Picks the grade by position, so the loop needs no grade name for each kind.
    h.run("select ComboBox15 #0");
    EXPECT_TRUE(controls().Edit14.enabled());
    // Enabled for the welding kinds too, where it stays hidden: enabling follows the grade,
    // visibility follows the kind.
    EXPECT_TRUE(controls().Edit12.enabled());
  }
}

// Leaves cutting with both edits filled. Values kept from it would otherwise be read in another
// unit, 250 days as 250 kg.
TEST_F(SvarkaTest, AnotherKindClearsTheGradeAndBothEdits) {
  choose(kCutting, "Сталь углеродистая (5 мм)");
  h.run("type Edit14 250\ntype Edit12 2\nselect ComboBox14 \"Газовая сварка стали\"");
  EXPECT_EQ(svarka().GradeIndex, -1);
  EXPECT_EQ(controls().Edit14.text(), "0");
  EXPECT_EQ(controls().Edit12.text(), "0");
  EXPECT_FALSE(controls().Edit14.enabled());
  EXPECT_FALSE(controls().Edit12.visible());
  // The two gas welding grades, acetylene and calcium carbide, in place of the cutting list.
  EXPECT_EQ(controls().ComboBox15.items().size(), 2u);
  // A kind without a grade: nothing computed, nothing added.
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(svarka().entries.AddedCount(), 0);
  EXPECT_EQ(svarka().Current, core::SubstanceVector{});
}

// A kind and grade that make the edit usable, and the text that the edit must refuse.
struct BadCase {
  const char* name;
  const char* kind;
  const char* grade;
  const char* edit;
  const char* text;
};
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << c.name;
}

class SvarkaBadNumber : public SvarkaTest, public ::testing::WithParamInterface<BadCase> {};

// Adds a good entry, then tries a bad one by both ways of reading the inputs, "add" and the
// calculation. Neither may touch what was stored before.
TEST_P(SvarkaBadNumber, StopsAndChangesNothing) {
  choose("Газовая сварка стали", "Ацетилен");
  h.run("type Edit14 500\nadd");
  // Copies of the log and of the sum, taken while they hold exactly the good entry.
  const auto lines = controls().Memo8.lines();
  const auto added = svarka().entries.Added;
  const BadCase& c = GetParam();
  choose(c.kind, c.grade);
  // Edit14 gets 250 first, so a case about Edit12 fails on the hours alone. In the cases about
  // Edit14 that value is overwritten, while Edit12 holds the 0 left by the change of kind, which
  // is a valid number.
  h.run(std::string("type Edit14 250\ntype ") + c.edit + " \"" + c.text + "\"");

  EXPECT_EQ(h.run("add"), conversionError(c.text, *h.form1().form.find(c.edit)));
  EXPECT_EQ(svarka().entries.AddedCount(), 1);
  EXPECT_EQ(controls().Memo8.lines(), lines);
  EXPECT_EQ(svarka().entries.Added, added);
  // A failed add does not reset the inputs, so the user can correct the one field and go on.
  EXPECT_EQ(controls().ComboBox15.text(), c.grade);  // the entry stays on screen
  EXPECT_EQ(static_cast<const ui::Edit&>(*h.form1().form.find(c.edit)).text(), c.text);

  EXPECT_EQ(h.run("click BitBtn1"), conversionError(c.text, *h.form1().form.find(c.edit)));
  // Zero even though acetylene was added: the error ends the whole run, not just the entry on
  // screen.
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

// Edit12 takes "0,5" in the factor cases but refuses "2.5" here: the decimal sign is the comma. An
// empty edit is refused as well, not read as 0.
INSTANTIATE_TEST_SUITE_P(
    Edits, SvarkaBadNumber,
    ::testing::Values(
        BadCase{"WeldingMass", "Ручная дуговая сварка", "АНО-4", "Edit14", "abc"},
        BadCase{"CuttingDaysEmpty", kCutting, "Сталь углеродистая (5 мм)", "Edit14", ""},
        BadCase{"CuttingHoursPoint", kCutting, "Сталь углеродистая (5 мм)", "Edit12", "2.5"},
        BadCase{"CuttingHoursEmpty", kCutting, "Сталь углеродистая (5 мм)", "Edit12", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers −1 at both levels. First the grade is lost while the kind remains, then the kind itself.
TEST_F(SvarkaTest, ChangesThatSelectNoItemIndexNothing) {
  choose("Ручная дуговая сварка", "АНО-4");
  h.run("type Edit14 100");
  controls().ComboBox15.setItemIndex(-1);
  // Called by hand, so that the handler meets a box with no item selected.
  controls().ComboBox15.OnChange();
  EXPECT_EQ(svarka().GradeIndex, -1);
  // The 100 typed earlier is not enough for an entry: without a grade there is no factor to
  // multiply it by.
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(svarka().entries.AddedCount(), 0);
  EXPECT_EQ(svarka().Current, core::SubstanceVector{});

  controls().ComboBox14.setItemIndex(-1);
  controls().ComboBox14.OnChange();
  EXPECT_EQ(svarka().KindIndex, -1);
  // The grades belong to a kind, so the list is emptied and disabled when there is none.
  EXPECT_TRUE(controls().ComboBox15.items().empty());
  EXPECT_FALSE(controls().ComboBox15.enabled());
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(svarka().entries.AddedCount(), 0);
  EXPECT_EQ(svarka().Current, core::SubstanceVector{});
}

}  // namespace
