// Painting through the user's path: method, kind, brand, mass, "Добавить", "РАСЧЕТ".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sources/air/UnitKraskaTables.h"
#include "support/Expect.h"
#include "support/Groups.h"

namespace {

using testing_support::Cells;
using testing_support::expectOnly;

// Takes a paint entry through method, kind, brand and mass, in the order in which the controls
// unlock one another. The module keeps an index for each choice, with -1 for none; the mass is
// read from the edit when an action runs. The members c and m are bound once, after the base that
// supplies h has been built, and the tests use them to compare the screen with the module.
struct Painting : testing_support::SwitchedOn<app::ModuleId::Kraska> {
  sources::KraskaControls& c = h.form1().groups.kraska;
  sources::TKraska& m = *h.form1().modules().kraska;

  // The order matters: the kind list is disabled until a method is chosen, and the kind decides
  // which brands the third list offers. No quotes are put round the names, so each must be a
  // single word.
  void choose(const std::string& method, const std::string& kind, const std::string& brand) {
    h.run("select ComboBox6 " + method + "\nselect ComboBox7 " + kind + "\nselect ComboBox8 " +
          brand + "\n");
  }
};

struct Case {
  const char* name;
  const char* method;
  const char* kind;
  const char* brand;
  const char* amount;  // kg
  // Compared with the whole of the totals, so an aerosol at [16] must be left out where none is
  // expected.
  Cells cells;         // tonnes per year
};

// Names the case in GoogleTest's failure messages.
void PrintTo(const Case& e, std::ostream* os) {
  *os << e.name;
}

struct PaintingCase : Painting, ::testing::WithParamInterface<Case> {};

// The entry is added before the calculation, and adding clears the screen, so the totals here come
// from the stored sums alone.
TEST_P(PaintingCase, AddedAndCalculated) {
  const Case& e = GetParam();
  choose(e.method, e.kind, e.brand);
  // An empty result means that no message was shown.
  EXPECT_EQ(h.run(std::string("type Edit5 ") + e.amount + "\nadd\n"), "");
  const std::vector<std::string> entry = {"Добавленно:",
                                          "==============1==============",
                                          std::string("Тип нанесения: ") + e.method,
                                          std::string("Вид материала: ") + e.kind,
                                          std::string("Марка: ") + e.brand,
                                          std::string("Количество: ") + e.amount + " кг"};
  EXPECT_EQ(c.Memo4.lines(), entry);
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, e.cells);
}

// The method decides only the aerosol; the whole volatile part is released whatever it is.
const Cells kEnamelSolvents = {{13, 0.0225}, {15, 0.0225}};
// Takes the cells by value, so the shared solvent table stays unchanged and each caller gets its
// own copy with the one index set.
Cells with(Cells cells, std::size_t index, double value) {
  cells[index] = value;
  return cells;
}

// 100 kg of ПФ-115 lose 45 kg of solvents, leaving 55 kg of solids. Pneumatic spraying turns 30%
// of those into aerosol, 0.0165 t; airless spraying 2.5%, 0.001375 t; dipping none. №646 is wholly
// volatile, so even spraying leaves no aerosol. ФЛ-03К has 30 kg volatile but just half of it
// listed, 0.015 t. ПЭ-220 exists as varnish and as enamel with different shares, which shows that
// a brand must be looked up within its kind.
INSTANTIATE_TEST_SUITE_P(
    Materials, PaintingCase,
    ::testing::Values(
        Case{"WorkedExample", "ПНЕВМАТИЧЕСКИЙ", "ЭМАЛИ", "ПФ-115", "100",
             with(kEnamelSolvents, 16, 0.0165)},
        Case{"Airless", "БЕЗВОЗДУШНЫЙ", "ЭМАЛИ", "ПФ-115", "100",
             with(kEnamelSolvents, 16, 0.001375)},
        Case{"DippingNoAerosol", "ОКУНАНИЕ", "ЭМАЛИ", "ПФ-115", "100", kEnamelSolvents},
        Case{"SolventNoAerosol",
             "ПНЕВМАТИЧЕСКИЙ",
             "РАСТВОРИТЕЛИ",
             "№646",
             "100",
             {{6, 0.007}, {7, 0.01}, {9, 0.015}, {10, 0.01}, {11, 0.05}, {14, 0.008}}},
        Case{"HalfOfVolatilePart",
             "ПНЕВМАТИЧЕСКИЙ",
             "ГРУНТОВКИ",
             "ФЛ-03К",
             "100",
             {{16, 0.021}, {15, 0.015}}},
        Case{"VarnishTwinOfEnamel",
             "ОКУНАНИЕ",
             "ЛАКИ",
             "ПЭ-220",
             "1000",
             {{6, 0.309995}, {11, 0.02499}, {13, 0.015015}}},
        Case{"EnamelTwinOfVarnish",
             "ОКУНАНИЕ",
             "ЭМАЛИ",
             "ПЭ-220",
             "1000",
             {{6, 0.3115}, {11, 0.0245}, {13, 0.014}}},
        Case{"FractionalMass",
             "БЕЗВОЗДУШНЫЙ",
             "ШПАТЛЕВКИ",
             "ЭП-0010",
             "2,5",
             {{16, 0.00005625}, {10, 0.000112325}, {11, 0.000137675}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every brand's shares of solvents make up its whole volatile part, but "ФЛ-03К" half.
TEST(PaintMaterials, SharesMakeUpTheVolatilePart) {
  // Walks the tables themselves, so a brand added later is checked too. Shares are percentages of
  // the volatile part, not of the paint.
  for (const auto& kind : sources::kraska::PaintMaterials) {
    for (const auto& brand : kind.brands) {
      long double sum = 0;
      for (long double share : brand.solvents) sum += share;
      const long double whole = brand.name == "ФЛ-03К" ? 50 : 100;
      // The kind is printed with the brand because one brand name can occur under two kinds.
      EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(whole), 1e-9)
          << kind.name << " " << brand.name;
    }
  }
}

// Changing the method replaces its index and leaves kind, brand and mass alone.
TEST_F(Painting, MethodChangesWithoutLosingTheEntry) {
  choose("ПНЕВМАТИЧЕСКИЙ", "ЭМАЛИ", "ПФ-115");
  h.run("type Edit5 100\nselect ComboBox6 ОКУНАНИЕ");
  EXPECT_EQ(m.MethodIndex, 2);
  EXPECT_EQ(m.MaterialIndex, 2);
  EXPECT_EQ(m.BrandIndex, 2);
  EXPECT_EQ(c.ComboBox8.text(), "ПФ-115");
  EXPECT_EQ(c.Edit5.text(), "100");
  EXPECT_TRUE(c.Edit5.enabled());
  h.run("click BitBtn1");
  // Dipping gives no aerosol, so the [16] of pneumatic spraying must be gone while the solvents
  // stay the same.
  expectOnly(h.totals().Main, kEnamelSolvents);
  h.run("add");
  EXPECT_EQ(c.Memo4.lines()[2], "Тип нанесения: ОКУНАНИЕ");
}

// A new kind discards the brand and the mass, not the method.
TEST_F(Painting, KindChangeKeepsTheMethod) {
  choose("БЕЗВОЗДУШНЫЙ", "ЭМАЛИ", "ПФ-115");
  h.run("type Edit5 100\nselect ComboBox7 ЛАКИ");
  EXPECT_EQ(m.MethodIndex, 1);
  EXPECT_EQ(c.ComboBox6.text(), "БЕЗВОЗДУШНЫЙ");
  EXPECT_TRUE(c.ComboBox6.enabled());
  EXPECT_TRUE(c.ComboBox7.enabled());
  // The old index 2 would point at a different product in the varnish list, so it has to be
  // dropped.
  EXPECT_EQ(m.BrandIndex, -1);
  EXPECT_EQ(c.ComboBox8.items(),
            (std::vector<std::string>{"НЦ-211", "НЦ-218", "ПЭ-220", "УР-231"}));
  EXPECT_EQ(c.ComboBox8.text(), "");
  EXPECT_EQ(c.Edit5.text(), "0");
  // The mass stays locked until a brand of the new kind is chosen.
  EXPECT_FALSE(c.Edit5.enabled());
}

// The kinds are loaded from the start, but the list is disabled, and a script that selects from it
// gets a ScriptError.
TEST_F(Painting, KindWaitsForTheMethod) {
  EXPECT_FALSE(c.ComboBox7.enabled());
  EXPECT_EQ(c.ComboBox7.items().size(), 5u);
  EXPECT_THROW(h.run("select ComboBox7 ЛАКИ"), script::ScriptError);
  h.run("select ComboBox6 ОКУНАНИЕ\nselect ComboBox7 ЛАКИ\n");
  EXPECT_FALSE(c.Edit5.enabled());
  // Method and kind alone are not an entry: "add" passes silently and the log stays hidden.
  EXPECT_EQ(h.run("add"), "");  // no brand yet
  EXPECT_EQ(m.entries.AddedCount(), 0);
  EXPECT_FALSE(c.Memo4.visible());
  h.run("click BitBtn1");
  expectOnly(h.totals().Main, {});
}

// The mass reads -1 after every reset of the entry: at switching on and after "Добавить".
TEST_F(Painting, AmountAfterReset) {
  // The edit shows "0" after a reset while the module holds -1, so the two differ until an action
  // reads the edit.
  EXPECT_EQ(m.Amount, -1);
  choose("ПНЕВМАТИЧЕСКИЙ", "ЛАКИ", "УР-231");
  h.run("type Edit5 12\nclick BitBtn1");
  // The calculation stores the mass it read and, unlike "add", does not reset it.
  EXPECT_EQ(m.Amount, 12);
  h.run("add");
  EXPECT_EQ(m.Amount, -1);
  EXPECT_EQ(m.MethodIndex, -1);
  EXPECT_EQ(c.ComboBox6.text(), "");
  EXPECT_FALSE(c.ComboBox7.enabled());
}

// The stored enamel entry and the varnish on screen differ in method, kind and brand, so a change
// to either would show.
TEST_F(Painting, BadNumberChangesNothing) {
  choose("ПНЕВМАТИЧЕСКИЙ", "ЭМАЛИ", "ПФ-115");
  h.run("type Edit5 100\nadd\n");
  // Copies taken before the bad entry, to compare with afterwards.
  const auto added = m.entries.Added;
  const auto lines = c.Memo4.lines();
  choose("ОКУНАНИЕ", "ЛАКИ", "НЦ-218");
  h.run("type Edit5 \"10 кг\"");
  const std::string error = testing_support::conversionError("10 кг", "Лакокраска — Количество");
  EXPECT_EQ(h.run("add"), error);
  EXPECT_EQ(m.entries.AddedCount(), 1);
  EXPECT_EQ(m.entries.Added, added);
  EXPECT_EQ(c.Memo4.lines(), lines);
  EXPECT_EQ(c.ComboBox8.text(), "НЦ-218");
  EXPECT_EQ(c.Edit5.text(), "10 кг");
  EXPECT_EQ(h.run("click BitBtn1"), error);
  // The added entry is not counted either, since the run stops at the bad number.
  expectOnly(h.totals().Main, {});
}

// A change that selects no item leaves all three choices and the mass as they were. The livestock
// and bulk material lists differ: there it clears the choice.
TEST_F(Painting, ChangeWithoutItemIsIgnored) {
  choose("ПНЕВМАТИЧЕСКИЙ", "ЭМАЛИ", "ПФ-115");
  h.run("type Edit5 100");
  // Goes through all three lists, as each has its own handler and index.
  for (ui::ComboBox* list : {&c.ComboBox6, &c.ComboBox7, &c.ComboBox8}) list->pick(-1);
  EXPECT_EQ(m.MethodIndex, 0);
  EXPECT_EQ(m.MaterialIndex, 2);
  EXPECT_EQ(m.BrandIndex, 2);
  EXPECT_EQ(c.ComboBox8.items().size(), 7u);
  EXPECT_EQ(c.Edit5.text(), "100");

  h.run("add");
  c.ComboBox8.pick(6);  // by code: the list is disabled and no kind is chosen
  // Index 6 was valid for the seven enamels, but with no kind there is no brand table to take it
  // from, so the index stays at -1.
  EXPECT_EQ(m.BrandIndex, -1);
  EXPECT_FALSE(c.Edit5.enabled());
}

}  // namespace
