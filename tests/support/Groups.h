#pragma once
// How a user reaches the group of each source module and switches it on, written once
// for the tests of every module.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "app/SourceTable.h"
#include "document/Grammar.h"
#include "support/Harness.h"

namespace testing_support {

// The medium picked in ComboBox10 and the item of its source list that shows a module's
// group; media without a list show their one group at once (item nullptr).
struct GroupPath {
  app::ModuleId module;
  const char* medium;
  const char* item;
};

inline constexpr std::array<GroupPath, 23> kGroupPaths = {{
    {app::ModuleId::Toplivo, "Воздух", "Отопление"},
    {app::ModuleId::Kraska, "Воздух", "Лакокраска"},
    {app::ModuleId::Hleb, "Воздух", "Хлеб"},
    {app::ModuleId::Korovi, "Воздух", "Животноводческий комплекс"},
    {app::ModuleId::Zerno, "Воздух", "Хранение зерна"},
    {app::ModuleId::Derevo, "Воздух", "Деревообработка"},
    {app::ModuleId::AZS, "Воздух", "АЗС"},
    {app::ModuleId::Dizel, "Воздух", "Дизельные установки"},
    {app::ModuleId::Metall, "Воздух", "Механ. обработка металлов"},
    {app::ModuleId::Svarka, "Воздух", "Сварка"},
    {app::ModuleId::Material, "Воздух", "Неорганизованные источники"},
    {app::ModuleId::Akkumulator, "Воздух", "Аккумуляторные работы"},
    {app::ModuleId::TBOVid, "Отходы", "Вид деятельности"},
    {app::ModuleId::TBODerevo, "Отходы", "Деревообработка"},
    {app::ModuleId::TBOKorovi, "Отходы", "Животноводческий комплекс"},
    {app::ModuleId::TBOSvarka, "Отходы", "Сварка"},
    {app::ModuleId::TBOToplivo, "Отходы", "Отопление"},
    {app::ModuleId::TBOAvto, "Отходы", "Передвижные источники"},
    {app::ModuleId::TBOLamp, "Отходы", "Отраб.люминесцентные лампы"},
    {app::ModuleId::TBOStrMaterial, "Отходы", "Строительные отходы"},
    {app::ModuleId::Avto, "Передвижные источники", nullptr},
    {app::ModuleId::Sbros, "Сброс на рельеф", nullptr},
    {app::ModuleId::Voda, "Неорганизованный сброс", nullptr},
}};

inline const GroupPath& pathTo(app::ModuleId module) {
  for (const GroupPath& path : kGroupPaths) {
    if (path.module == module) return path;
  }
  ADD_FAILURE() << "no way to the group of module " << static_cast<int>(module);
  return kGroupPaths.front();
}

// Shows the module's group as a user does (the medium only when another one is chosen,
// then the item of its list) and ticks the group's switch; returns what was printed.
inline std::string switchOn(Harness& h, app::ModuleId module) {
  const GroupPath& path = pathTo(module);
  const ui::ComboBox& media = h.form1().ComboBox10;
  std::string lines;
  if (media.itemIndex() < 0 ||
      media.items()[static_cast<std::size_t>(media.itemIndex())] != path.medium) {
    lines += "select ComboBox10 " + document::quoted(path.medium) + "\n";
  }
  if (path.item != nullptr) {
    const char* list = std::string_view(path.medium) == "Воздух" ? "ListBox1" : "ListBox2";
    lines += std::string("select ") + list + " " + document::quoted(path.item) + "\n";
  }
  lines += "click " + app::switchOf(h.form1().groups, module).name() + "\n";
  return h.run(lines);
}

// A fresh program with the group of one module shown and switched on.
template <app::ModuleId Module>
class SwitchedOn : public ::testing::Test {
 protected:
  void SetUp() override { switchOn(h, Module); }
  Harness h;
};

}  // namespace testing_support
