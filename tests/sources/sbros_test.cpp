// Discharge to relief: the staff's domestic waste water, entered as a user does.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

class Discharge : public testing_support::SwitchedOn<app::ModuleId::Sbros> {
 protected:
  sources::SbrosControls& g() { return h.form1().groups.sbros; }
};

// Only the workers are typed; the 250 days are what Edit29 already holds. For [97], 21.45 g × 250
// × 40 × 10^-6 = 0.2145.
TEST_F(Discharge, TheWorkersOfAYearGiveTheLoadsInTonnes) {
  h.run("type Edit30 40\nclick BitBtn1\n");
  // 250 days x 40 workers x 10^-6: each load in grams divided by 100
  testing_support::expectCells(
      h.totals().Main,
      {{97, 0.2145}, {98, 0.2475}, {99, 0.0264}, {100, 0.0109}, {101, 0.0297}, {102, 0.0082}});
  EXPECT_EQ(h.totals().Runoff, core::SubstanceVector{});
}

TEST_F(Discharge, NoWorkersOrASwitchedOffGroupGiveZeros) {
  // Days without workers: one factor is zero, so the loads are too.
  h.run("type Edit29 300\nclick BitBtn1\n");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  h.run("type Edit30 40\nclick CheckBox23\nclick BitBtn1\n");
  // Switching off puts back the starting values, 250 and 0, and drops the 300 and 40 typed before.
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
  // When the parameter is Edit30, the bad text replaces the 40. It begins with digits, so reading
  // just the leading number would wrongly let it pass.
  h.run("type Edit30 40\ntype " + std::string(GetParam()) + " \"12 дней\"\n");
  const std::string out = h.run("click BitBtn1\n");
  EXPECT_EQ(out, testing_support::conversionError("12 дней", *h.form1().form.find(GetParam())));
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
  EXPECT_FALSE(h.program().form4.form.shown());
}

// Without a name generator, GoogleTest numbers these cases 0 and 1.
INSTANTIATE_TEST_SUITE_P(Edits, DischargeBadNumber, ::testing::Values("Edit29", "Edit30"));

}  // namespace
