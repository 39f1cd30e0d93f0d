// The one name of every control: the rule as a table of controls and names, and every
// input control of every window named, each name unique where it must be.
#include "ui/Naming.h"

#include <gtest/gtest.h>

#include <map>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

struct Named {
  const char* control;  // as a script names it
  const char* name;
};

class NamingRule : public ::testing::TestWithParam<Named> {};

TEST_P(NamingRule, NamesTheControl) {
  Harness h;
  const ui::Control& c = document::controlNamed(h.program(), GetParam().control);
  EXPECT_EQ(ui::nameOf(c), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, NamingRule,
    ::testing::Values(
        // the label declared for it, up to its colon
        Named{"Form1.Edit2", "Количество"}, Named{"Form1.ComboBox1", "Тип котла"},
        Named{"Form1.Edit24", "Количество израсходованного угля"},
        // a check box and a button by their captions
        Named{"Form1.CheckBox6", "Наличие отопления"}, Named{"Form1.BitBtn2", "Сброс"},
        Named{"Form1.CheckBox26", "Наличие контроля"},
        // a group by its list item or by the medium that has it alone; the medium tells
        // apart a later group of the same item
        Named{"Form1.GroupBox2", "Отопление"}, Named{"Form1.GroupBox20", "Отопление — отходы"},
        Named{"Form1.GroupBox22", "Передвижные источники"},
        Named{"Form1.GroupBox21", "Передвижные источники — отходы"},
        Named{"Form1.GroupBox17", "Деревообработка — отходы"},
        // declared where no text says it
        Named{"Form1.ComboBox10", "Среда"}, Named{"TSave.DriveComboBox1", "Диск"},
        // a group's log, and not by the label of the edit just above it
        Named{"Form1.Memo5", "Журнал"}, Named{"Form1.Memo12", "Журнал"},
        Named{"Form4.CheckBox1", "Лимит на размещение по полугодиям"},
        // the tab tells apart the same label on a later tab
        Named{"Form4.Edit1", "Коэффициент экоситуации"},
        Named{"Form4.Edit3", "Коэффициент экоситуации — вода"},
        Named{"Form4.Edit2", "Коэффициент экоситуации — неорганизованный сброс"},
        Named{"Form4.Edit5", "Коэффициент инфляции"}, Named{"Form4.CheckBox8", "Курортная зона"},
        Named{"Form4.StringGrid4", "Сбросы — неорганизованный сброс"}),
    [](const auto& info) {
      std::string name = info.param.control;
      for (char& ch : name) ch = ch == '.' ? '_' : ch;
      return name;
    });

// The label names the control its declaration names, wherever either stands: moving a
// label on the screen renames nothing, and a label beside an edit names it only so declared.
TEST(NamingRule, ALabelNamesTheControlItsDeclarationNames) {
  ui::Form form("Probe", "", ui::Rect{0, 0, 400, 200});
  form.add<ui::Label>("Label1", form, "Количество:    т", ui::Rect{8, 160, 200, 20},
                      ui::LabelFor{"Edit1"});
  const ui::Edit& amount = form.add<ui::Edit>("Edit1", form, "0", ui::Rect{8, 8, 60, 24});
  form.add<ui::Label>("Label2", form, "Дней:", ui::Rect{8, 50, 60, 20});
  const ui::Edit& days = form.add<ui::Edit>("Edit2", form, "0", ui::Rect{72, 48, 60, 24});
  EXPECT_EQ(ui::nameOf(amount), "Количество");
  EXPECT_EQ(ui::nameOf(days), "");
}

TEST(NamingRule, InsideAGroupTheGroupIsThePlace) {
  Harness h;
  EXPECT_EQ(ui::placeOf(*h.form1().form.find("Edit2")), "Отопление");
  EXPECT_EQ(ui::placeOf(*h.form1().form.find("GroupBox20")), "");
  EXPECT_EQ(ui::placeOf(h.form1().BitBtn2), "");
}

TEST(NamingRule, ACellByItsColumnAndSubstanceAndTheTabWhereAnEarlierGridHasBoth) {
  Harness h;
  payment::TForm4& f = h.program().form4;
  f.StringGrid1.setCell(0, 0, "Оксид азота");
  EXPECT_EQ(ui::cellName(f.StringGrid1, 1, 0), "ПДВ, Оксид азота");
  EXPECT_EQ(ui::cellName(f.StringGrid1, 2, 0), "ВСВ, Оксид азота");
  EXPECT_EQ(ui::cellName(f.StringGrid1, 1, 99), "ПДВ, строка 100");
  f.StringGrid4.setCell(0, 0, "Взвешенные вещества");
  // The water grid does not list it: the runoff's cell needs no tab.
  EXPECT_EQ(ui::cellName(f.StringGrid4, 1, 0), "ПДС, Взвешенные вещества");
  f.StringGrid2.setCell(0, 5, "Взвешенные вещества");
  EXPECT_EQ(ui::cellName(f.StringGrid4, 1, 0), "ПДС, Взвешенные вещества — неорганизованный сброс");
  EXPECT_EQ(ui::cellName(f.StringGrid2, 1, 5), "ПДС, Взвешенные вещества");
  EXPECT_EQ(ui::cellName(f.StringGrid5, 2, 5), "II-е полугодие, т, строка 6");
}

TEST(NamingRule, EveryInputControlOfEveryWindowHasANameOfItsOwn) {
  Harness h;
  for (const ui::Form* form : h.program().app.forms()) {
    std::map<std::pair<const ui::Control*, std::string>, std::string> seen;
    for (const auto& c : form->controls()) {
      if (!ui::isInput(c->kind())) continue;
      const std::string name = ui::nameOf(*c);
      const std::string full = form->name() + "." + c->name();
      EXPECT_FALSE(name.empty()) << full;
      // Unique among the controls of its group, or of its window outside a group.
      const ui::Control* scope = c->parent();
      while (scope != nullptr &&
             !(scope->kind() == ui::Kind::GroupBox && !scope->declaredName().empty())) {
        scope = scope->parent();
      }
      if (name.empty()) continue;
      const auto [at, fresh] = seen.emplace(std::pair{scope, name}, full);
      EXPECT_TRUE(fresh) << full << " and " << at->second << ": " << name;
    }
  }
}

}  // namespace
