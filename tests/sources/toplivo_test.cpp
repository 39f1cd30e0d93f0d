// The heating boilers through the user's path: choices, "Добавить", "РАСЧЕТ".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::conversionError;
using testing_support::expectOnly;
using testing_support::six;

// Drives the heating boilers by text scripts and checks an entry in the controls, the log in
// Memo5, the added sums and, after BitBtn1, the main totals. The fixture's c and m refer to the
// controls and the model behind the same h, so the effect of a script shows in them at once. A
// test chooses boiler, then fuel, then types the amount, because the amount stays disabled until a
// fuel is chosen. The parameterized suites cover amounts that count and amounts that fail in the
// formula; the single tests cover resets, ignored changes and the counter.
struct Heating : testing_support::SwitchedOn<app::ModuleId::Toplivo> {
  sources::ToplivoControls& c = h.form1().groups.toplivo;
  sources::TToplivo& m = *h.form1().modules().toplivo;

  // The boiler has to come first: choosing one refills the fuel list and drops a fuel chosen
  // earlier.
  void choose(const std::string& boiler, const std::string& fuel) {
    h.run("select ComboBox1 " + boiler + "\nselect ComboBox5 " + fuel + "\n");
  }
  std::vector<std::string> log() const { return c.Memo5.lines(); }
};

struct Example {
  const char* name;
  const char* boiler;
  const char* fuel;
  const char* amount;
  const char* unit;
  Cells cells;
};

// GoogleTest finds this overload through the argument's type and prints the name in a failure
// instead of the raw bytes.
void PrintTo(const Example& e, std::ostream* os) {
  *os << e.name;
}

struct HeatingExample : Heating, ::testing::WithParamInterface<Example> {};

// Each fuel writes its own cells only; the unit follows the fuel into the log.
TEST_P(HeatingExample, AddedAndCalculated) {
  const Example& e = GetParam();
  choose(e.boiler, e.fuel);
  // The unit is there as soon as the fuel is chosen, before an amount is typed.
  EXPECT_EQ(c.Label7.text(), e.unit);
  EXPECT_EQ(h.run(std::string("type Edit2 ") + e.amount + "\nadd\n"), "");
  // One heading line, then four lines for the entry. The amount is logged as typed, so "100,0"
  // keeps its comma and zero.
  const std::vector<std::string> entry = {
      "Добавленно:", "==============1==============", std::string("Тип котла: ") + e.boiler,
      std::string("Вид сожженного топлива: ") + e.fuel,
      std::string("Количество: ") + e.amount + " " + e.unit};
  EXPECT_EQ(log(), entry);
  // Adding has emptied the controls, so these totals come from the added entry alone.
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, e.cells);
}

// Pairs of index in the totals and expected value, for an amount of 100. Coal's 5.76 at index 44
// thus means 0.0576 for an amount of 1, the figure the 256-entry test relies on.
const Cells kGas = {{0, 0.154547}, {44, 0.01456}, {2, 0.3563}, {3, 0.0000000154703}};
const Cells kWood = {{0, 0.111606}, {2, 2.00704}, {118, 0.18}, {116, 0.626683}, {3, 0.00000540822}};
const Cells kCoal = {{0, 0.217098}, {44, 5.76},     {2, 4.09572},
                     {54, 6.9},     {116, 2.62785}, {3, 0.00000526646}};
const Cells kFuelOil = {{0, 0.454415},   {44, 0.588},  {2, 0.523116},
                        {116, 0.123256}, {118, 6.023}, {3, 0.00000000208517}};

// Takes its argument by value, so the shared constant keeps its signs.
Cells negated(Cells cells) {
  for (auto& cell : cells) cell.second = -cell.second;
  return cells;
}

// The stove rows reuse the boiler's cells: for wood and coal the result follows the fuel, not the
// boiler. Gas and fuel oil have no stove row because a stove offers wood and coal only. Coal
// accepts a negative amount and flips the signs, 5.76 becoming -5.76.
INSTANTIATE_TEST_SUITE_P(
    Fuels, HeatingExample,
    ::testing::Values(Example{"Gas", "ВОДОГРЕЙНЫЙ", "ГАЗ", "100", "тыс. метров куб.", kGas},
                      Example{"Wood", "ВОДОГРЕЙНЫЙ", "ДРОВА", "100", "метров куб.", kWood},
                      Example{"Coal", "ВОДОГРЕЙНЫЙ", "УГОЛЬ", "100", "т", kCoal},
                      Example{"FuelOil", "ВОДОГРЕЙНЫЙ", "МАЗУТ", "100", "т", kFuelOil},
                      Example{"StoveWood", "ПЕЧЬ", "ДРОВА", "100", "метров куб.", kWood},
                      Example{"StoveCoal", "ПЕЧЬ", "УГОЛЬ", "100", "т", kCoal},
                      Example{"DecimalComma", "ВОДОГРЕЙНЫЙ", "УГОЛЬ", "100,0", "т", kCoal},
                      Example{"WoodNothing", "ПЕЧЬ", "ДРОВА", "0", "метров куб.", {}},
                      Example{"CoalNegative", "ПЕЧЬ", "УГОЛЬ", "-100", "т", negated(kCoal)}),
    [](const auto& info) { return std::string(info.param.name); });

struct FloatCase {
  const char* name;
  const char* fuel;
  const char* amount;  // nullptr: the "0" left in the edit
  core::messages::FloatFault fault;
};

void PrintTo(const FloatCase& e, std::ostream* os) {
  *os << e.name;
}

struct HeatingFloatError : Heating, ::testing::WithParamInterface<FloatCase> {};

// The power of the gas and fuel-oil formulas goes through a logarithm: no amount of 0 or
// below may be added or counted.
TEST_P(HeatingFloatError, StopsAddAndCalculation) {
  const FloatCase& e = GetParam();
  choose("ВОДОГРЕЙНЫЙ", e.fuel);
  if (e.amount != nullptr) h.run(std::string("type Edit2 ") + e.amount);
  // Read back from the edit, because in the nullptr case there is no typed amount to compare with
  // later.
  const std::string shown = c.Edit2.text();
  const std::string error = testing_support::floatingPointError(e.fault);

  EXPECT_EQ(h.run("add"), error);
  EXPECT_EQ(m.entries.AddedCount(), 0);
  // The heading is in the log even with nothing added; the hidden memo is what tells the user
  // there are no entries.
  EXPECT_EQ(log(), std::vector<std::string>{"Добавленно:"});
  EXPECT_FALSE(c.Memo5.visible());
  expectOnly(m.entries.Added, {});
  EXPECT_EQ(c.ComboBox5.text(), e.fuel);  // the entry stays on screen
  EXPECT_EQ(c.Edit2.text(), shown);
  EXPECT_TRUE(c.Edit2.enabled());

  // The refused entry is still in the controls, so the calculation meets the same fault, leaves
  // the totals at zero and does not open form4.
  EXPECT_EQ(h.run("click BitBtn1"), error);
  expectOnly(h.totals().Main, {});
  EXPECT_FALSE(h.program().form4.form.shown());
}

using Fault = core::messages::FloatFault;
// The logarithm of 0 is a pole, reported as a division by zero; that of a negative number is
// undefined, reported as an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Amounts, HeatingFloatError,
    ::testing::Values(FloatCase{"GasLeftAtZero", "ГАЗ", nullptr, Fault::DivideByZero},
                      FloatCase{"GasNegative", "ГАЗ", "-5", Fault::InvalidOperation},
                      FloatCase{"FuelOilZero", "МАЗУТ", "0", Fault::DivideByZero},
                      FloatCase{"FuelOilNegative", "МАЗУТ", "-0,5", Fault::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Heating, BadNumberChangesNothing) {
  choose("ПЕЧЬ", "УГОЛЬ");
  h.run("type Edit2 100\nadd\n");
  // Copies, not references, so that they still hold the earlier state after the failed attempts.
  const auto added = m.entries.Added;
  const auto lines = log();
  // The decimal separator is the comma, so "1.5" is refused just as "1,2,3" is.
  for (const std::string text : {"", "сто", "1,2,3", "1.5"}) {
    choose("ВОДОГРЕЙНЫЙ", "ДРОВА");
    h.run("type Edit2 \"" + text + "\"");
    EXPECT_EQ(h.run("add"), conversionError(text, "Отопление — Количество")) << text;
    EXPECT_EQ(m.entries.AddedCount(), 1);
    EXPECT_EQ(m.entries.Added, added);
    EXPECT_EQ(log(), lines);
    EXPECT_EQ(c.ComboBox1.text(), "ВОДОГРЕЙНЫЙ");
    EXPECT_EQ(c.ComboBox5.text(), "ДРОВА");
    EXPECT_EQ(c.Edit2.text(), text);
    EXPECT_EQ(h.run("click BitBtn1"), conversionError(text, "Отопление — Количество"));
    // The valid entry of 100 is already added, yet it is not counted either: a bad number in the
    // controls stops the whole calculation.
    expectOnly(h.totals().Main, {});
  }
}

TEST_F(Heating, BoilerWithoutFuelAddsNothing) {
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ");
  EXPECT_FALSE(c.Edit2.enabled());
  EXPECT_EQ(h.run("add"), "");
  EXPECT_EQ(m.entries.AddedCount(), 0);
  EXPECT_FALSE(c.Memo5.visible());
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, {});
}

TEST_F(Heating, AnotherBoilerDiscardsTheFuel) {
  choose("ВОДОГРЕЙНЫЙ", "МАЗУТ");
  h.run("type Edit2 100\nselect ComboBox1 ПЕЧЬ");
  EXPECT_EQ(m.BoilerIndex, 1);
  // Fuel oil was index 3, which the stove's list of two does not have, so the choice goes back to
  // -1.
  EXPECT_EQ(m.FuelIndex, -1);
  EXPECT_EQ(c.ComboBox5.items(), (std::vector<std::string>{"ДРОВА", "УГОЛЬ"}));
  EXPECT_EQ(c.ComboBox5.text(), "");
  EXPECT_TRUE(c.ComboBox5.enabled());
  EXPECT_EQ(c.Edit2.text(), "0");
  EXPECT_FALSE(c.Edit2.enabled());
  EXPECT_EQ(c.Label7.text(), "");
}

// An entry counts once: while edited, and after "Добавить" only among the added ones.
TEST_F(Heating, AddedEntryCountsOnce) {
  choose("ВОДОГРЕЙНЫЙ", "УГОЛЬ");
  h.run("type Edit2 100\nclick BitBtn1");
  // A copy, because the next calculation writes the totals anew.
  const auto edited = h.totals().Main;
  expectOnly(edited, kCoal);
  h.run("add\nclick BitBtn1");
  EXPECT_EQ(h.totals().Main, edited);

  // Back to the empty entry; the fuels stay listed but cannot be chosen.
  EXPECT_EQ(c.ComboBox1.text(), "");
  EXPECT_TRUE(c.ComboBox1.enabled());
  EXPECT_EQ(c.ComboBox5.items().size(), 4u);
  EXPECT_FALSE(c.ComboBox5.enabled());
  EXPECT_EQ(c.Edit2.text(), "0");
  EXPECT_FALSE(c.Edit2.enabled());
  // The script refuses to select in a disabled list, as a user could not.
  EXPECT_THROW(h.run("select ComboBox5 ГАЗ"), script::ScriptError);

  // Switching off and on discards what was added.
  h.run("click CheckBox6\nclick CheckBox6\nclick BitBtn1");
  EXPECT_EQ(m.entries.AddedCount(), 0);
  EXPECT_EQ(log(), std::vector<std::string>{"Добавленно:"});
  EXPECT_FALSE(c.Memo5.visible());
  expectOnly(h.totals().Main, {});
}

// A change that selects no item, or a fuel list left from an added entry, never reaches
// the table.
TEST_F(Heating, ChangeWithoutItemIsIgnored) {
  choose("ВОДОГРЕЙНЫЙ", "МАЗУТ");
  h.run("type Edit2 7");
  // Index -1 means no item. The handlers must keep boiler 0 and fuel 3 rather than take it over.
  c.ComboBox1.pick(-1);
  c.ComboBox5.pick(-1);
  EXPECT_EQ(m.BoilerIndex, 0);
  EXPECT_EQ(m.FuelIndex, 3);
  EXPECT_EQ(c.ComboBox5.items().size(), 4u);
  EXPECT_EQ(c.Edit2.text(), "7");
  EXPECT_EQ(c.Label7.text(), "т");

  choose("ПЕЧЬ", "ДРОВА");
  h.run("add");
  // Item 1 of the stove's list left on screen would be coal, but without a boiler there is no row
  // to look it up in.
  c.ComboBox5.pick(1);  // by code: the list is disabled, no boiler is chosen
  EXPECT_EQ(m.FuelIndex, -1);
  EXPECT_EQ(c.Label7.text(), "");
  EXPECT_FALSE(c.Edit2.enabled());
}

// The counter of added entries is 8-bit: the 256th is logged as 0, the sums go on.
TEST_F(Heating, TwoHundredFiftySixthEntryIsLoggedAsZero) {
  std::string lines;
  for (int i = 0; i < 256; ++i) {
    lines += "select ComboBox1 ПЕЧЬ\nselect ComboBox5 УГОЛЬ\ntype Edit2 1\nadd\n";
  }
  h.run(lines);
  const auto& log = c.Memo5.lines();
  ASSERT_EQ(log.size(), 1u + 256 * 4);
  EXPECT_EQ(log[1 + 254 * 4], "==============255==============");
  EXPECT_EQ(log[1 + 255 * 4], "==============0==============");
  EXPECT_EQ(m.entries.AddedCount(), 0);
  // 256 additions may round differently from one multiplication, so both sides go through six
  // before they are compared.
  EXPECT_EQ(six(m.entries.Added[44]), six(256 * 0.0576));
}

}  // namespace
