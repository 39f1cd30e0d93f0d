// What a group's inputs hold without "Добавить": the calculation counts it, and the log
// shows it in a block of its own, the lines "Добавить" would write, computed without
// changing anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Messages.h"
#include "support/Groups.h"

namespace {

using testing_support::Harness;

// One row per test instance. The name must be unique, which is why the second TBOAvto row, entered
// by actual mass, has a name of its own.
struct Typed {
  const char* name;
  app::ModuleId module;
  const char* inputs;  // an entry chosen and typed, not added
};

// Each of the 16 groups that keep entries, with an entry that counts an amount.
const Typed kTyped[] = {
    {"Toplivo", app::ModuleId::Toplivo,
     "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 100\n"},
    {"Kraska", app::ModuleId::Kraska,
     "select ComboBox6 ПНЕВМАТИЧЕСКИЙ\nselect ComboBox7 ЭМАЛИ\nselect ComboBox8 ПФ-115\n"
     "type Edit5 100\n"},
    {"Korovi", app::ModuleId::Korovi, "select ComboBox2 КРС\ntype Edit3 100\n"},
    {"Derevo", app::ModuleId::Derevo,
     "select ComboBox3 \"Механическая обработка древесины\"\n"
     "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2\ntype Edit6 2000\n"
     "click CheckBox5\ntype Edit7 90\n"},
    {"AZS", app::ModuleId::AZS,
     "select ComboBox9 \"Дизельное топливо\"\ntype Edit10 100\nclick RadioButton2\n"},
    {"Dizel", app::ModuleId::Dizel, "select ComboBox11 Б\nclick RadioButton4\ntype Edit11 20\n"},
    {"Metall", app::ModuleId::Metall,
     "select ComboBox12 \"Круглошлифовальный станок\"\nselect ComboBox13 100\n"
     "type Edit15 1000\nclick CheckBox11\ntype Edit13 80\n"},
    {"Svarka", app::ModuleId::Svarka,
     "select ComboBox14 \"Резка металов\"\nselect ComboBox15 \"Сталь углеродистая (10 мм)\"\n"
     "type Edit14 250\ntype Edit12 2\n"},
    {"Material", app::ModuleId::Material,
     "select ComboBox16 Цемент\ntype Edit16 10\ntype Edit17 100\n"},
    {"Akkumulator", app::ModuleId::Akkumulator, "select ComboBox17 6СТ-55\ntype Edit18 100\n"},
    {"TBOVid", app::ModuleId::TBOVid,
     "select ComboBox18 \"Школа, техникум, институт\"\ntype Edit20 400\n"},
    {"TBODerevo", app::ModuleId::TBODerevo,
     "select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 80\n"},
    {"TBOKorovi", app::ModuleId::TBOKorovi,
     "select ComboBox20 Свиней\nclick RadioButton6\ntype Edit22 12,5\n"},
    {"TBOSvarka", app::ModuleId::TBOSvarka,
     "select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 2\n"},
    {"TBOAvto", app::ModuleId::TBOAvto,
     "select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit25 50\n"
     "type Edit28 20000\nclick CheckBox21\n"},
    {"TBOAvtoActualMass", app::ModuleId::TBOAvto,
     "click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"\ntype Edit35 1,5\n"},
    {"Avto", app::ModuleId::Avto,
     "select ComboBox23 \"Дизельное топливо\"\ntype Edit31 10\nclick CheckBox26\n"},
};

// The module must be one that keeps entries, because the pointer is set nowhere else. The visitor
// gets each module as its concrete type, and the requires test drops the assignment at compile
// time for a type without a log.
const ui::Memo& logOf(Harness& h, app::ModuleId module) {
  const ui::Memo* log = nullptr;
  app::visit(h.form1().modules(), module, [&log](const auto& m) {
    if constexpr (requires { m.entries.log(); }) log = &m.entries.log();
  });
  return *log;
}

// Every dump of the group's controls, of its module and of the totals.
std::string everyDump(Harness& h, app::ModuleId module) {
  std::string lines =
      "dump module " + std::string(app::rowOf(module).className) + "\ndump totals\n";
  // A walk with an explicit stack, starting at the group box. Children come out last first, which
  // does no harm: two dumps of the same tree use the same order and can be compared as text.
  std::vector<const ui::Control*> walk{&app::groupBoxOf(h.form1().groups, module)};
  while (!walk.empty()) {
    const ui::Control* c = walk.back();
    walk.pop_back();
    lines += "dump " + c->name() + "\n";
    for (const ui::Control* child : c->children()) walk.push_back(child);
  }
  return h.run(lines);
}

// The lines of the log's last entry, without its header.
std::vector<std::string> lastEntry(const ui::Memo& log) {
  // Entries are numbered from 1, so the count is also the number of the last one. The range
  // includes the header: with first = 1 and count = 4, the lines returned are 2 to 4.
  const auto [first, count] = log.entryLines(log.entryCount());
  // Kept in a local so that both iterators below belong to the same vector.
  const std::vector<std::string> lines = log.lines();
  return {lines.begin() + first + 1, lines.begin() + first + count};
}

// GoogleTest builds a new fixture for each test, so each row starts with its own Harness and no
// entries from another row.
class Pending : public ::testing::TestWithParam<Typed> {
 protected:
  void SetUp() override {
    // The group is switched on before its inputs are typed.
    testing_support::switchOn(h, GetParam().module);
    h.run(GetParam().inputs);
  }
  Harness h;
};

// Follows one entry through both states. It is counted while merely typed, then added and counted
// again, and the two runs must agree in text and in totals.
TEST_P(Pending, IsShownApartAsTheLinesThatAddWritesAndTheRunCountsIt) {
  const app::ModuleId module = GetParam().module;
  const ui::Memo& log = logOf(h, module);
  // A copy, because adding empties the block that it is compared with later.
  const std::vector<std::string> block = log.pending();
  // The title and at least one line of the entry; the comparison after adding would mean little
  // with a title alone.
  ASSERT_GE(block.size(), 2U);
  EXPECT_EQ(block.front(), core::kPendingTitle);
  EXPECT_TRUE(log.visible());
  // The block is not part of lines(), which still holds the log title alone.
  EXPECT_EQ(log.lines(), std::vector<std::string>{std::string(core::kLogTitle)});

  h.run("click BitBtn1\nclose Form4\n");
  // Copied by value, since the second run writes the totals again.
  const core::Totals counted = h.totals();
  EXPECT_EQ(h.form1().countedPending(), std::vector<std::string>{app::groupName(module)});

  h.run("add\n");
  // The first line is left out on both sides: the block has the pending title there and the entry
  // its header.
  EXPECT_EQ(lastEntry(log), std::vector<std::string>(block.begin() + 1, block.end()));
  EXPECT_TRUE(log.pending().empty());
  // Added, it counts as it did typed: the same totals, and nothing not added.
  h.run("click BitBtn1\n");
  EXPECT_EQ(h.totals().Main, counted.Main);
  EXPECT_EQ(h.totals().WasteHalf1, counted.WasteHalf1);
  EXPECT_EQ(h.totals().WasteHalf2, counted.WasteHalf2);
  EXPECT_TRUE(h.form1().countedPending().empty());
}

// Compares text dumps of the controls, the module and the totals taken before and after, so a
// preview that writes to a field covered by them is caught.
TEST_P(Pending, ThePreviewChangesNothing) {
  const app::ModuleId module = GetParam().module;
  const std::string before = everyDump(h, module);
  app::visit(h.form1().modules(), module, [](auto& m) {
    if constexpr (requires { m.Preview(); }) {
      // Repeated so that a preview which adds to some state instead of computing afresh would
      // drift away from the first dump.
      for (int k = 0; k < 3; ++k) EXPECT_TRUE(m.Preview().has_value());
      m.entries.showPending();
    }
  });
  EXPECT_EQ(everyDump(h, module), before);
}

INSTANTIATE_TEST_SUITE_P(Groups, Pending, ::testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

using HeatingNotAdded = testing_support::SwitchedOn<app::ModuleId::Toplivo>;

// The message replaces the whole block: one line, without the pending title. The log is shown for
// it even though it has no entries.
TEST_F(HeatingNotAdded, AnAmountThatIsNotANumberIsSaidAndNothingElse) {
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 1.5\n");
  const ui::Memo& log = h.form1().groups.toplivo.Memo5;
  EXPECT_EQ(log.pending(), std::vector<std::string>{"Не добавлено: «1.5» не является числом"});
  EXPECT_TRUE(log.visible());
}

// Walks through the ways a block disappears. Each step starts from what the step before left on
// screen, so their order matters.
TEST_F(HeatingNotAdded, NothingIsShownWhileAChoiceIsMissingOrTheAmountIsZero) {
  const ui::Memo& log = h.form1().groups.toplivo.Memo5;
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 100\n");
  // Makes sure there is a block to lose; otherwise the empty checks below would prove nothing.
  ASSERT_FALSE(log.pending().empty());
  h.run("select ComboBox1 ПЕЧЬ\n");  // the fuel to choose again
  EXPECT_TRUE(log.pending().empty());
  // With neither entries nor a block to show, the log itself is hidden.
  EXPECT_FALSE(log.visible());
  h.run("select ComboBox5 УГОЛЬ\n");  // the amount back to 0
  EXPECT_TRUE(log.pending().empty());
  // A formula that fails on the amount: the run says so in its box, the log nothing.
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 ГАЗ\n");
  EXPECT_TRUE(log.pending().empty());
}

// While an entry is being changed, the edits hold its new values. The block shows 900 although the
// entry was added with 850.
TEST_F(HeatingNotAdded, AnEntryUnderChangeIsTheBlockAndCountsInItsPlace) {
  h.run(
      "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 850\nadd\n"
      "select ComboBox1 ПЕЧЬ\nselect ComboBox5 ДРОВА\ntype Edit2 12\nadd\n"
      "entry GroupBox2 1\npopup GroupBox2 \"Изменить запись\"\ntype Edit2 900\n");
  const ui::Memo& log = h.form1().groups.toplivo.Memo5;
  EXPECT_EQ(log.pending(),
            (std::vector<std::string>{std::string(core::kPendingTitle), "Тип котла: ВОДОГРЕЙНЫЙ",
                                      "Вид сожженного топлива: УГОЛЬ", "Количество: 900 т"}));
  // Still two: the entry under change keeps its place and the block does not count as a third.
  EXPECT_EQ(log.entryCount(), 2);
  h.run("click BitBtn1\n");
  // A changed value that has not been confirmed is reported like one that was never added.
  EXPECT_EQ(h.form1().countedPending(), std::vector<std::string>{"Воздух: Отопление"});
  // Another entry chosen: the change ends, the entry as it was, nothing pending.
  h.run("close Form4\nentry GroupBox2 2\n");
  EXPECT_TRUE(log.pending().empty());
}

// Avto is filled in first and Toplivo second, yet Toplivo is named first, so the order does not
// come from the order of typing.
TEST(PendingStatus, NamesEachGroupByMediumAndItemInTheRostersOrder) {
  Harness h;
  testing_support::switchOn(h, app::ModuleId::Avto);
  h.run("select ComboBox23 \"Дизельное топливо\"\ntype Edit31 10\n");
  testing_support::switchOn(h, app::ModuleId::Toplivo);
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 100\nclick BitBtn1\n");
  EXPECT_EQ(h.form1().pendingStatus(),
            "Учтены недобавленные значения: Воздух: Отопление, Передвижные источники");
  // The dump gives the same groups in the same order, one per line.
  EXPECT_EQ(h.run("dump pending\n"),
            "Pending \"Воздух: Отопление\"\nPending \"Передвижные источники\"\n");
  // A run that an error box stops counted nothing.
  h.run("close Form4\ntype Edit2 сто\n");
  // The run before this one had counted two groups. The failed run must clear that list and not
  // leave it standing.
  h.run("click BitBtn1\n");
  EXPECT_TRUE(h.form1().countedPending().empty());
  EXPECT_EQ(h.form1().pendingStatus(), "");
}

}  // namespace
