// Discharge to relief: the staff's domestic waste water, entered as a user does.
#include <gtest/gtest.h>

#include "core/Messages.h"
#include "support/Harness.h"

namespace {

class Discharge : public ::testing::Test {
 protected:
  void SetUp() override { h.run("select ComboBox10 \"Сброс на рельеф\"\nclick CheckBox23\n"); }
  sources::SbrosControls& g() { return h.form1().groups.sbros; }
  testing_support::Harness h;
};

TEST_F(Discharge, TheWorkersOfAYearGiveTheLoadsInTonnes) {
  h.run("type Edit30 40\nclick BitBtn1\n");
  // 250 days x 40 workers x 10^-6: each load in grams divided by 100
  core::SubstanceVector expected{};
  expected[97] = 0.2145;
  expected[98] = 0.2475;
  expected[99] = 0.0264;
  expected[100] = 0.0109;
  expected[101] = 0.0297;
  expected[102] = 0.0082;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_DOUBLE_EQ(h.totals().Main[i], expected[i]) << "index " << i;
  }
  EXPECT_EQ(h.totals().Runoff, core::SubstanceVector{});
}

TEST_F(Discharge, NoWorkersOrASwitchedOffGroupGiveZeros) {
  h.run("type Edit29 300\nclick BitBtn1\n");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  h.run("type Edit30 40\nclick CheckBox23\nclick BitBtn1\n");
  EXPECT_EQ(g().Edit29.text(), "250");
  EXPECT_EQ(g().Edit30.text(), "0");
  EXPECT_FALSE(g().Edit29.enabled());
  EXPECT_TRUE(g().Label69.enabled());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

TEST_F(Discharge, HasNoPopupMenu) {
  EXPECT_EQ(g().GroupBox23.popupMenu(), nullptr);
}

class DischargeBadNumber : public Discharge, public ::testing::WithParamInterface<const char*> {};

TEST_P(DischargeBadNumber, StopsTheRun) {
  h.run("type Edit30 40\ntype " + std::string(GetParam()) + " \"12 дней\"\n");
  const std::string out = h.run("click BitBtn1\n");
  EXPECT_EQ(out, "message " + script::quoted(core::messages::notANumber("12 дней")) + "\n");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

INSTANTIATE_TEST_SUITE_P(Edits, DischargeBadNumber, ::testing::Values("Edit29", "Edit30"));

}  // namespace
