// Filling station: products, tonnes or cubic metres, through the group box.
#include <gtest/gtest.h>

#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using Lines = std::vector<std::string>;

// The harness h comes from the base. g() gives the controls of the group box and m() the module,
// whose Amount is in tonnes whichever unit was chosen.
class FillingStation : public testing_support::SwitchedOn<app::ModuleId::AZS> {
 protected:
  sources::AZSControls& g() { return h.form1().groups.azs; }
  sources::TAZS& m() { return *h.form1().modules().azs; }
};

struct Product {
  const char* name;
  double density;  // t/m3
};
// GoogleTest finds this by argument-dependent lookup and prints the product's name for a
// parameter, instead of the raw bytes of the struct.
void PrintTo(const Product& p, std::ostream* os) {
  *os << p.name;
}

class FillingStationVolume : public FillingStation,
                             public ::testing::WithParamInterface<Product> {};

// The same 100 is calculated twice, first as tonnes and then as cubic metres, so that the first
// result serves as the reference. For petrol 100 m3 are 100 x 0.73 = 73 t, and each cell must
// shrink by the same factor.
TEST_P(FillingStationVolume, CubicMetresWeighTheirDensity) {
  h.run("select ComboBox9 \"" + std::string(GetParam().name) +
        "\"\ntype Edit10 100\nclick BitBtn1\n");
  // This has to be a copy, since the second run replaces Current.
  const core::SubstanceVector tonnes = m().Current;
  h.run("click RadioButton2\nclick BitBtn1\n");
  EXPECT_DOUBLE_EQ(m().Amount, 100 * GetParam().density);
  int written = 0;
  for (std::size_t i = 0; i < core::SUBSTANCE_COUNT; ++i) {
    EXPECT_DOUBLE_EQ(m().Current[i], tonnes[i] * GetParam().density) << "index " << i;
    // Counts the cells that are not zero. Without it, two results full of zeros would pass the
    // comparison.
    written += tonnes[i] != 0;
  }
  EXPECT_GT(written, 0);
}

INSTANTIATE_TEST_SUITE_P(Products, FillingStationVolume,
                         ::testing::Values(Product{"Бензин", 0.73},
                                           Product{"Дизельное топливо", 0.84},
                                           Product{"Минеральное масло", 0.9}));

// Choosing another product must not reset the quantity or the unit. The log shows the quantity as
// typed, 100 cubic metres, while the sum uses the 90 t it was converted to.
TEST_F(FillingStation, AnotherProductKeepsTheQuantityAndTheUnit) {
  h.run(
      "select ComboBox9 Бензин\ntype Edit10 100\nclick RadioButton2\n"
      "select ComboBox9 \"Минеральное масло\"\n");
  EXPECT_EQ(g().Edit10.text(), "100");
  EXPECT_TRUE(g().RadioButton2.checked());
  h.run("add\n");
  // 100 m3 of oil are 90 t: 90 x 0.000005 t of oil vapour
  EXPECT_DOUBLE_EQ(m().entries.Added[41], 0.00045);
  // The petrol chosen first was replaced before adding, so its cell stays empty.
  EXPECT_EQ(m().entries.Added[34], 0);
  EXPECT_EQ(g().Memo1.lines(), (Lines{"Добавленно:", "==============1==============",
                                      "Тип:Минеральное масло", "Количество:100 метров куб."}));
}

class FillingStationBadNumber : public FillingStation,
                                public ::testing::WithParamInterface<const char*> {};

// The first entry is 100 t of petrol, which gives 100 x 0.00073 = 0.073 t at index 34. The bad one
// differs in text and in unit, and neither may reach the module.
TEST_P(FillingStationBadNumber, StopsTheActionAndChangesNothing) {
  h.run(
      "select ComboBox9 Бензин\ntype Edit10 100\nadd\nselect ComboBox9 Бензин\n"
      "type Edit10 сто\nclick RadioButton2\n");
  const std::string out = h.run(std::string(GetParam()) + "\n");
  EXPECT_EQ(out, testing_support::conversionError("сто", "АЗС — Количество"));
  EXPECT_EQ(m().entries.AddedCount(), 1);
  EXPECT_EQ(g().Memo1.lines().size(), 4u);
  EXPECT_EQ(m().entries.Added[34], 0.073);
  // "Добавить" has set the quantity back to 0 t.
  EXPECT_EQ(m().Amount, 0);
  EXPECT_EQ(g().ComboBox9.text(), "Бензин");
  EXPECT_EQ(g().Edit10.text(), "сто");
  EXPECT_TRUE(g().RadioButton2.checked());
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

INSTANTIATE_TEST_SUITE_P(Actions, FillingStationBadNumber,
                         ::testing::Values("add", "click BitBtn1"));

TEST_F(FillingStation, AListChangeThatSelectsNothingLeavesNoProduct) {
  h.run("select ComboBox9 Бензин\ntype Edit10 100\n");
  // Sets the index and then calls the change handler by hand, so that the module sees a list
  // change with nothing selected.
  g().ComboBox9.setItemIndex(-1);
  g().ComboBox9.OnChange();
  EXPECT_EQ(m().FuelIndex, -1);
  EXPECT_TRUE(g().Edit10.enabled());
  EXPECT_TRUE(g().RadioButton2.enabled());
  h.run("add\nclick BitBtn1\n");
  EXPECT_EQ(m().entries.AddedCount(), 0);
  // An entry that was added would have reset the quantity to 0; the 100 still here shows that the
  // action was skipped.
  EXPECT_EQ(g().Edit10.text(), "100");
  EXPECT_EQ(h.totals().Main, core::SubstanceVector{});
}

// The entry count starts again from 0 after 255, but the log and the sum go on growing.
TEST_F(FillingStation, TheTwoHundredFiftySixthEntryIsNumberedZero) {
  std::string entries;
  for (int k = 0; k < 256; ++k) entries += "select ComboBox9 Бензин\ntype Edit10 1\nadd\n";
  h.run(entries);
  EXPECT_EQ(m().entries.AddedCount(), 0);
  const Lines& log = g().Memo1.lines();
  // The heading plus three lines for each of 256 entries makes 769. The assertion ends the test on
  // a mismatch, which keeps the index below within the log: 1 + 255 x 3 = 766 is the number line
  // of the last entry.
  ASSERT_EQ(log.size(), 1u + 256 * 3);
  EXPECT_EQ(log[1 + 255 * 3], "==============0==============");
  // Adding 0.00073 up 256 times rounds at many steps, so the sum is compared with a tolerance.
  EXPECT_NEAR(m().entries.Added[34], 256 * 0.00073, 1e-15);
  // The log stays visible with the count at 0, so its visibility cannot be worked out from the
  // count.
  EXPECT_TRUE(g().Memo1.visible());
}

}  // namespace
