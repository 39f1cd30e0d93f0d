// Texts that are not numbers, typed into every numeric edit of every source module: the
// conversion error stops "Добавить" and "РАСЧЕТ" before anything is counted, logged or
// added, and the number typed next is taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hardening/NumericEdits.h"
#include "support/Expect.h"

namespace {

using hardening::NumericEdit;
using testing_support::conversionError;

struct Rejected {
  const char* name;
  std::string text;
};

// The texts that the number parser refuses, as its own table has them.
const Rejected kRejected[] = {
    {"Empty", ""},           {"Blanks", "   "},          {"DecimalPoint", "1.5"},
    {"TwoCommas", "1,2,3"},  {"TwoSigns", "--1"},        {"NoExponentDigits", "1e"},
    {"NoMantissa", "e5"},    {"Infinity", "inf"},        {"NotANumber", "nan"},
    {"Hexadecimal", "0x10"}, {"GroupedDigits", "1 000"}, {"ThousandDigits", std::string(1000, '9')},
};

class BadInput : public ::testing::TestWithParam<NumericEdit> {};

TEST_P(BadInput, StopsTheActionAndTheNextNumberIsTaken) {
  const NumericEdit& row = GetParam();
  for (const Rejected& bad : kRejected) {
    SCOPED_TRACE(bad.name);
    testing_support::Harness h;
    testing_support::switchOn(h, row.module);
    const bool multiEntry = hardening::addedOf(h, row.module).has_value();
    // An entry added before, which the refused one must leave as it is.
    if (multiEntry) {
      ASSERT_EQ(h.run(hardening::entryWith(row, row.good) + "add\n"), "");
    }
    h.run(hardening::entryWith(row, bad.text));
    const auto before = hardening::addedOf(h, row.module);

    if (multiEntry) {
      EXPECT_EQ(h.run("add\n"), conversionError(bad.text, hardening::editOf(h, row)));
      EXPECT_EQ(hardening::addedOf(h, row.module), before);
      // The entry stays on screen for correction.
      EXPECT_EQ(hardening::editOf(h, row).text(), bad.text);
      EXPECT_TRUE(hardening::editOf(h, row).enabled());
    }
    EXPECT_EQ(h.run("click BitBtn1\n"), conversionError(bad.text, hardening::editOf(h, row)));
    EXPECT_EQ(hardening::addedOf(h, row.module), before);
    EXPECT_TRUE(hardening::allZero(h.totals()));
    EXPECT_FALSE(h.program().form4.form.shown());

    h.run(std::string("type ") + row.edit + " " + script::quoted(row.good) + "\n");
    if (multiEntry) {
      EXPECT_EQ(h.run("add\n"), "");
      EXPECT_EQ(hardening::addedOf(h, row.module)->count, before->count + 1);
    }
    h.run("click BitBtn1\n");
    EXPECT_TRUE(h.program().form4.form.shown());
    EXPECT_FALSE(hardening::allZero(h.totals()));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModule, BadInput, ::testing::ValuesIn(hardening::numericEdits()),
                         [](const auto& info) { return hardening::nameOf(info.param); });

// A row of steps for an edit that its group no longer has would probe nothing.
TEST(NumericEdits, EveryRowOfStepsNamesAnEditOfItsGroup) {
  testing_support::Harness h;
  for (const hardening::Steps& row : hardening::kSteps) {
    const std::vector<std::string> edits = hardening::editsOf(h, row.module);
    EXPECT_NE(std::ranges::find(edits, row.edit), edits.end())
        << hardening::classOf(row.module) << " " << row.edit;
  }
}

}  // namespace
