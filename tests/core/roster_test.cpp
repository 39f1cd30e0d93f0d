// The source modules as the user reaches them: each medium and item of the main window's
// lists shows one group box with its switch, in the order of the lists, and "Добавить"
// adds an entry on the multi-entry groups alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/Contribution.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

// How the user reaches each module, by its class, the lists' items in their order.
struct Reach {
  const char* className;
  const char* medium;
  const char* list;  // nullptr: the medium shows its one group at once
  const char* text;  // of the item
  const char* groupBox;
  const char* switchBox;
  bool adds;  // "Добавить" adds an entry
};

constexpr Reach kReach[] = {
    {"TToplivo", "Воздух", "ListBox1", "Отопление", "GroupBox2", "CheckBox6", true},
    {"TKraska", "Воздух", "ListBox1", "Лакокраска", "GroupBox4", "CheckBox8", true},
    {"THleb", "Воздух", "ListBox1", "Хлеб", "GroupBox1", "CheckBox1", false},
    {"TKorovi", "Воздух", "ListBox1", "Животноводческий комплекс", "GroupBox3", "CheckBox2", true},
    {"TZerno", "Воздух", "ListBox1", "Хранение зерна", "GroupBox6", "CheckBox3", false},
    {"TDerevo", "Воздух", "ListBox1", "Деревообработка", "GroupBox7", "CheckBox4", true},
    {"TAZS", "Воздух", "ListBox1", "АЗС", "GroupBox9", "CheckBox7", true},
    {"TDizel", "Воздух", "ListBox1", "Дизельные установки", "GroupBox10", "CheckBox9", true},
    {"TMetall", "Воздух", "ListBox1", "Механ. обработка металлов", "GroupBox11", "CheckBox10",
     true},
    {"TSvarka", "Воздух", "ListBox1", "Сварка", "GroupBox13", "CheckBox12", true},
    {"TMaterial", "Воздух", "ListBox1", "Неорганизованные источники", "GroupBox14", "CheckBox13",
     true},
    {"TAkkumulator", "Воздух", "ListBox1", "Аккумуляторные работы", "GroupBox15", "CheckBox14",
     true},
    {"TTBOVid", "Отходы", "ListBox2", "Вид деятельности", "GroupBox16", "CheckBox15", true},
    {"TTBODerevo", "Отходы", "ListBox2", "Деревообработка", "GroupBox17", "CheckBox16", true},
    {"TTBOKorovi", "Отходы", "ListBox2", "Животноводческий комплекс", "GroupBox18", "CheckBox17",
     true},
    {"TTBOSvarka", "Отходы", "ListBox2", "Сварка", "GroupBox19", "CheckBox18", true},
    {"TTBOToplivo", "Отходы", "ListBox2", "Отопление", "GroupBox20", "CheckBox19", false},
    {"TTBOAvto", "Отходы", "ListBox2", "Передвижные источники", "GroupBox21", "CheckBox20", true},
    {"TTBOLamp", "Отходы", "ListBox2", "Отраб.люминесцентные лампы", "GroupBox27", "CheckBox30",
     false},
    {"TTBOStrMaterial", "Отходы", "ListBox2", "Строительные отходы", "GroupBox28", "CheckBox31",
     false},
    {"TAvto", "Передвижные источники", nullptr, "", "GroupBox22", "CheckBox22", true},
    {"TSbros", "Сброс на рельеф", nullptr, "", "GroupBox23", "CheckBox23", false},
    {"TVoda", "Неорганизованный сброс", nullptr, "", "GroupBox24", "CheckBox24", false},
};

const Reach* reachOf(std::string_view className) {
  const auto* r = std::ranges::find(kReach, className, &Reach::className);
  return r == std::end(kReach) ? nullptr : r;
}

// Each module of the roster, with the row of the table above that it must match.
class Roster : public ::testing::TestWithParam<app::SourceRow> {
 protected:
  void SetUp() override {
    reach = reachOf(GetParam().className);
    ASSERT_NE(reach, nullptr) << "the roster's " << GetParam().className
                              << " has no row in this test's table";
  }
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
  const Reach* reach = nullptr;
  Harness h;
};

TEST_P(Roster, TheItemShowsItsGroupWithItsSwitch) {
  const Reach& r = *reach;
  h.run(std::string("select ComboBox10 \"") + r.medium + "\"\n");
  int item = 0;
  if (r.list != nullptr) {
    h.run(std::string("select ") + r.list + " \"" + r.text + "\"\n");
    const auto* list = static_cast<const ui::ListBox*>(h.form1().form.find(r.list));
    item = list->itemIndex();
    ASSERT_GE(item, 0) << r.text;
  }
  // What the view asks when the item is chosen.
  EXPECT_EQ(app::moduleAt(GetParam().medium, item), GetParam().id);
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
  const Reach& r = *reach;
  const auto module = app::moduleOfGroupBox(r.groupBox);
  ASSERT_TRUE(module.has_value());
  EXPECT_EQ(*module, GetParam().id);
  EXPECT_EQ(app::addsEntry(*module), r.adds);
  EXPECT_EQ(&app::groupBoxOf(h.form1().groups, *module), h.form1().form.find(r.groupBox));
}

INSTANTIATE_TEST_SUITE_P(Modules, Roster, ::testing::ValuesIn(app::kSources),
                         [](const auto& info) { return std::string(info.param.className); });

TEST(RosterTable, EveryModuleOfTheTableIsInTheRoster) {
  for (const Reach& r : kReach) {
    EXPECT_TRUE(std::ranges::any_of(app::kSources, [&](const app::SourceRow& row) {
      return row.className == r.className;
    })) << r.className;
  }
}

TEST(RosterTable, TheListsHoldTheItemsInTheirOrder) {
  Harness h;
  for (const char* name : {"ListBox1", "ListBox2"}) {
    std::vector<std::string> expected;
    for (const Reach& r : kReach) {
      if (r.list != nullptr && std::string_view(r.list) == name) expected.emplace_back(r.text);
    }
    const auto* list = static_cast<const ui::ListBox*>(h.form1().form.find(name));
    ASSERT_NE(list, nullptr) << name;
    EXPECT_EQ(list->items(), expected) << name;
  }
}

TEST(RosterLookups, AControlOtherThanAGroupBoxNamesNoModule) {
  const auto airItems = std::ranges::count_if(
      kReach, [](const Reach& r) { return std::string_view(r.medium) == "Воздух"; });
  EXPECT_FALSE(app::moduleOfGroupBox("Panel1").has_value());
  EXPECT_FALSE(app::moduleOfGroupBox("GroupBox5").has_value());
  EXPECT_FALSE(app::moduleAt(app::Medium::Air, -1).has_value());
  EXPECT_FALSE(app::moduleAt(app::Medium::Air, static_cast<int>(airItems)).has_value());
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
