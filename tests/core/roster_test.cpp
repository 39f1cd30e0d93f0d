// The source modules as the user reaches them: each medium and item of the main window's
// lists shows one group box with its switch, in the order of the lists, and "Добавить"
// adds an entry on the multi-entry groups alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/Contribution.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Reach {
  const char* name;
  const char* medium;
  const char* list;  // nullptr: the medium shows its one group at once
  int item;
  const char* text;  // of the item
  const char* groupBox;
  const char* switchBox;
  bool adds;  // "Добавить" adds an entry
};

void PrintTo(const Reach& r, std::ostream* os) {
  *os << r.name;
}

class Roster : public ::testing::TestWithParam<Reach> {
 protected:
  // The one group box on show.
  const ui::Control* shownGroup() {
    const ui::Control* shown = nullptr;
    for (const app::SourceRow& row : app::kSources) {
      const ui::Control& box = app::groupBoxOf(h.form1().groups, row.id);
      if (!box.showing()) continue;
      EXPECT_EQ(shown, nullptr) << "two groups on show: " << box.name();
      shown = &box;
    }
    return shown;
  }
  Harness h;
};

TEST_P(Roster, TheItemShowsItsGroupWithItsSwitch) {
  const Reach& r = GetParam();
  h.run(std::string("select ComboBox10 \"") + r.medium + "\"\n");
  if (r.list != nullptr) {
    h.run(std::string("select ") + r.list + " #" + std::to_string(r.item) + "\n");
    const auto* list = static_cast<const ui::ListBox*>(h.form1().form.find(r.list));
    EXPECT_EQ(list->items().at(static_cast<std::size_t>(r.item)), r.text);
  }
  const ui::Control* group = shownGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name(), r.groupBox);
  const ui::Control* box = h.form1().form.find(r.switchBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->parent(), group);
  h.run(std::string("click ") + r.switchBox + "\n");
  EXPECT_EQ(h.form1().SwitchedOnCount(), 1);
  EXPECT_TRUE(h.form1().BitBtn2.enabled());
}

// What the view asks of a group box: which module it belongs to and whether "Добавить"
// adds an entry there.
TEST_P(Roster, TheGroupBoxNamesItsModule) {
  const Reach& r = GetParam();
  const auto module = app::moduleOfGroupBox(r.groupBox);
  ASSERT_TRUE(module.has_value());
  EXPECT_EQ(app::addsEntry(*module), r.adds);
  EXPECT_EQ(&app::groupBoxOf(h.form1().groups, *module), h.form1().form.find(r.groupBox));
}

INSTANTIATE_TEST_SUITE_P(
    Modules, Roster,
    ::testing::Values(
        Reach{"Toplivo", "Воздух", "ListBox1", 0, "Отопление", "GroupBox2", "CheckBox6", true},
        Reach{"Kraska", "Воздух", "ListBox1", 1, "Лакокраска", "GroupBox4", "CheckBox8", true},
        Reach{"Hleb", "Воздух", "ListBox1", 2, "Хлеб", "GroupBox1", "CheckBox1", false},
        Reach{"Korovi", "Воздух", "ListBox1", 3, "Животноводческий комплекс", "GroupBox3",
              "CheckBox2", true},
        Reach{"Zerno", "Воздух", "ListBox1", 4, "Хранение зерна", "GroupBox6", "CheckBox3", false},
        Reach{"Derevo", "Воздух", "ListBox1", 5, "Деревообработка", "GroupBox7", "CheckBox4", true},
        Reach{"AZS", "Воздух", "ListBox1", 6, "АЗС", "GroupBox9", "CheckBox7", true},
        Reach{"Dizel", "Воздух", "ListBox1", 7, "Дизельные установки", "GroupBox10", "CheckBox9",
              true},
        Reach{"Metall", "Воздух", "ListBox1", 8, "Механ. обработка металлов", "GroupBox11",
              "CheckBox10", true},
        Reach{"Svarka", "Воздух", "ListBox1", 9, "Сварка", "GroupBox13", "CheckBox12", true},
        Reach{"Material", "Воздух", "ListBox1", 10, "Неорганизованные источники", "GroupBox14",
              "CheckBox13", true},
        Reach{"Akkumulator", "Воздух", "ListBox1", 11, "Аккумуляторные работы", "GroupBox15",
              "CheckBox14", true},
        Reach{"TBOVid", "Отходы", "ListBox2", 0, "Вид деятельности", "GroupBox16", "CheckBox15",
              true},
        Reach{"TBODerevo", "Отходы", "ListBox2", 1, "Деревообработка", "GroupBox17", "CheckBox16",
              true},
        Reach{"TBOKorovi", "Отходы", "ListBox2", 2, "Животноводческий комплекс", "GroupBox18",
              "CheckBox17", true},
        Reach{"TBOSvarka", "Отходы", "ListBox2", 3, "Сварка", "GroupBox19", "CheckBox18", true},
        Reach{"TBOToplivo", "Отходы", "ListBox2", 4, "Отопление", "GroupBox20", "CheckBox19",
              false},
        Reach{"TBOAvto", "Отходы", "ListBox2", 5, "Передвижные источники", "GroupBox21",
              "CheckBox20", true},
        Reach{"TBOLamp", "Отходы", "ListBox2", 6, "Отраб.люминесцентные лампы", "GroupBox27",
              "CheckBox30", false},
        Reach{"TBOStrMaterial", "Отходы", "ListBox2", 7, "Строительные отходы", "GroupBox28",
              "CheckBox31", false},
        Reach{"Avto", "Передвижные источники", nullptr, 0, "", "GroupBox22", "CheckBox22", true},
        Reach{"Sbros", "Сброс на рельеф", nullptr, 0, "", "GroupBox23", "CheckBox23", false},
        Reach{"Voda", "Неорганизованный сброс", nullptr, 0, "", "GroupBox24", "CheckBox24", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RosterLookups, AControlOtherThanAGroupBoxNamesNoModule) {
  EXPECT_FALSE(app::moduleOfGroupBox("Panel1").has_value());
  EXPECT_FALSE(app::moduleOfGroupBox("GroupBox5").has_value());
  EXPECT_FALSE(app::moduleAt(app::Medium::Air, -1).has_value());
  EXPECT_FALSE(app::moduleAt(app::Medium::Air, 12).has_value());
  EXPECT_FALSE(app::moduleAt(app::Medium::Relief, 1).has_value());
}

// The shapes a row's Into is checked against when the program is compiled: a module that
// adds entries must have them added, and one without them cannot claim them.
namespace shapes {

struct Entries {
  core::SubstanceVector Added, AddedHalf1, AddedHalf2;
};
struct Single {
  core::SubstanceVector Current;
};
struct Multi {
  core::SubstanceVector Current;
  Entries entries;
};
struct HalfYear {
  core::SubstanceVector Current, CurrentHalf1, CurrentHalf2;
  Entries entries;
};

using app::fits;
using app::Into;
static_assert(fits<Single>(Into::MainCurrent) && fits<Single>(Into::RunoffCurrent));
static_assert(!fits<Single>(Into::MainCurrentAdded) &&
              !fits<Single>(Into::MainCurrentAddedHalfYear));
static_assert(fits<Multi>(Into::MainCurrentAdded));
static_assert(!fits<Multi>(Into::MainCurrent) && !fits<Multi>(Into::RunoffCurrent) &&
              !fits<Multi>(Into::MainCurrentAddedHalfYear));
static_assert(fits<HalfYear>(Into::MainCurrentAddedHalfYear));
static_assert(!fits<HalfYear>(Into::MainCurrentAdded) && !fits<HalfYear>(Into::MainCurrent));

}  // namespace shapes

}  // namespace
