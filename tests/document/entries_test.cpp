// Entries changed and removed one by one, in every group whose "Добавить" adds an entry:
// the group ends as a run that entered the resulting entries alone, also through a saved
// document and undo.
#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "app/Contribution.h"
#include "document/DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

// Three entries of a group, each its choices and amounts before "Добавить", and the edit
// that a change retypes.
struct GroupCase {
  // Ends the name of the generated test, so it may hold only letters, digits and underscores and
  // must differ from the names of the other groups.
  const char* name;
  app::ModuleId id;
  // Script lines without the closing add, which entry() appends. Each text therefore ends with a
  // newline, or the add would run into its last line.
  std::array<const char*, 3> entries;
  // Names a field that the first entry fills. The tests retype it to 7, so the first entry must
  // hold another amount there, or the change would change nothing.
  const char* edit;
  // googletest finds this by argument-dependent lookup and prints the group's name when a case
  // fails, instead of the raw bytes of the struct.
  friend void PrintTo(const GroupCase& c, std::ostream* out) { *out << c.name; }
};

// std::to_array counts the rows itself, so a further group needs only a further row here.
const auto kGroups = std::to_array<GroupCase>({
    {"Toplivo",
     app::ModuleId::Toplivo,
     {"select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 850\n",
      "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 100\n",
      "select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 12,5\n"},
     "Edit2"},
    {"Kraska",
     app::ModuleId::Kraska,
     {"select ComboBox6 ПНЕВМАТИЧЕСКИЙ\nselect ComboBox7 ЭМАЛИ\nselect ComboBox8 ПФ-115\n"
      "type Edit5 100\n",
      "select ComboBox6 БЕЗВОЗДУШНЫЙ\nselect ComboBox7 ЛАКИ\nselect ComboBox8 УР-231\n"
      "type Edit5 10\n",
      "select ComboBox6 ПНЕВМАТИЧЕСКИЙ\nselect ComboBox7 ЭМАЛИ\nselect ComboBox8 ПФ-115\n"
      "type Edit5 30\n"},
     "Edit5"},
    {"Korovi",
     app::ModuleId::Korovi,
     {"select ComboBox2 КРС\ntype Edit3 100\n", "select ComboBox2 КРС\ntype Edit3 50\n",
      "select ComboBox2 КРС\ntype Edit3 7\n"},
     "Edit3"},
    {"Derevo",
     app::ModuleId::Derevo,
     {"select ComboBox3 \"Механическая обработка древесины\"\n"
      "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2\ntype Edit6 2000\n",
      "select ComboBox3 \"Механическая обработка древесины\"\n"
      "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 2\ntype Edit6 2000\n"
      "click CheckBox5\ntype Edit8 1000\ntype Edit7 90\n",
      "select ComboBox3 \"Механическая обработка древесины\"\n"
      "select ComboBox4 \"Станок фрезерный: ФА-4\"\ntype Edit9 1\ntype Edit6 300\n"},
     "Edit6"},
    {"AZS",
     app::ModuleId::AZS,
     {"select ComboBox9 Бензин\ntype Edit10 100\n",
      "select ComboBox9 \"Дизельное топливо\"\ntype Edit10 100\nclick RadioButton2\n",
      "select ComboBox9 Бензин\ntype Edit10 30\n"},
     "Edit10"},
    {"Dizel",
     app::ModuleId::Dizel,
     {"select ComboBox11 А\ntype Edit11 10\n",
      "select ComboBox11 Б\nclick RadioButton4\ntype Edit11 20\n",
      "select ComboBox11 А\ntype Edit11 5\n"},
     "Edit11"},
    {"Metall",
     app::ModuleId::Metall,
     {"select ComboBox12 \"Круглошлифовальный станок\"\nselect ComboBox13 100\ntype Edit15 1000\n",
      "select ComboBox12 \"Круглошлифовальный станок\"\nselect ComboBox13 100\ntype Edit15 1000\n"
      "click CheckBox11\ntype Edit13 80\n",
      "select ComboBox12 \"Сверлильный станок\"\ntype Edit15 500\n"},
     "Edit15"},
    {"Svarka",
     app::ModuleId::Svarka,
     {"select ComboBox14 \"Ручная дуговая сварка\"\nselect ComboBox15 УОНИ-13/45\ntype Edit14 "
      "1000\n",
      "select ComboBox14 \"Резка металов\"\nselect ComboBox15 \"Сталь углеродистая (10 мм)\"\n"
      "type Edit14 250\ntype Edit12 2\n",
      "select ComboBox14 \"Ручная дуговая сварка\"\nselect ComboBox15 УОНИ-13/45\ntype Edit14 "
      "300\n"},
     "Edit14"},
    {"Material",
     app::ModuleId::Material,
     {"select ComboBox16 Цемент\ntype Edit16 10\ntype Edit17 100\n",
      "select ComboBox16 Песок\ntype Edit16 5\ntype Edit17 100\n",
      "select ComboBox16 Цемент\ntype Edit16 3\ntype Edit17 40\n"},
     "Edit16"},
    {"Akkumulator",
     app::ModuleId::Akkumulator,
     {"select ComboBox17 6СТ-55\ntype Edit18 100\n", "select ComboBox17 6СТ-190\ntype Edit18 250\n",
      "select ComboBox17 6СТ-55\ntype Edit18 30\n"},
     "Edit18"},
    {"TBOVid",
     app::ModuleId::TBOVid,
     {"select ComboBox18 \"Школа, техникум, институт\"\ntype Edit20 400\n",
      "select ComboBox18 \"Продовольственный магазин\"\ntype Edit20 100\n",
      "select ComboBox18 \"Учреждение, предприятие\"\ntype Edit20 100\n"},
     "Edit20"},
    {"TBODerevo",
     app::ModuleId::TBODerevo,
     {"select ComboBox19 Древесина\ntype Edit21 100\ntype Edit26 80\n",
      "select ComboBox19 \"ДСП, ламплита\"\ntype Edit21 50\n",
      "select ComboBox19 Фанера\nclick CheckBox32\ntype Edit21 3\n"},
     "Edit21"},
    {"TBOKorovi",
     app::ModuleId::TBOKorovi,
     {"select ComboBox20 Свиней\nclick RadioButton6\ntype Edit22 12,5\n",
      "select ComboBox20 КРС\ntype Edit22 10\n", "select ComboBox20 КРС\ntype Edit22 5\n"},
     "Edit22"},
    {"TBOSvarka",
     app::ModuleId::TBOSvarka,
     {"select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 2\n",
      "select ComboBox21 \"Шлак известковый от газосварки\"\ntype Edit23 0,5\n",
      "select ComboBox21 \"Огарки (электроды)\"\ntype Edit23 3\n"},
     "Edit23"},
    {"TBOAvto",
     app::ModuleId::TBOAvto,
     {"select ComboBox22 \"Грузовые на дизельном топливе\"\ntype Edit25 50\ntype Edit28 20000\n",
      "click CheckBox29\nselect ComboBox25 \"Отработанные покрышки\"\ntype Edit35 1,5\n",
      "select ComboBox22 Легковые\ntype Edit25 10\ntype Edit28 1000\nclick CheckBox21\n"},
     "Edit25"},
    {"Avto",
     app::ModuleId::Avto,
     {"select ComboBox23 \"Дизельное топливо\"\ntype Edit31 10\nclick CheckBox26\n",
      "select ComboBox23 \"Дизельное топливо\"\ntype Edit31 5\n",
      "select ComboBox23 Керосин\ntype Edit31 2,5\nclick CheckBox26\n"},
     "Edit31"},
});

// The name under which the script's entry and popup commands address the group, taken from the
// same source table that the program uses.
std::string groupBox(app::ModuleId id) {
  return std::string(app::rowOf(id).groupBox);
}

// Finds the group's log by its kind, so the tests need no table of log names. Only direct children
// of the box are looked at, and the first Memo among them is taken.
const ui::Memo& logOf(Runner& r, app::ModuleId id) {
  const ui::Control& box = app::groupBoxOf(r.session().program().form1.groups, id);
  for (const ui::Control* c : box.children()) {
    if (c->kind() == ui::Kind::Memo) return static_cast<const ui::Memo&>(*c);
  }
  // The function returns a reference and so has no null to report with. The exception fails the
  // test at the place where the log was sought.
  throw std::logic_error("a group without a log");
}

// The lines that switch the group on, as a user reaches it from a fresh program.
std::string switchOnLines(app::ModuleId id) {
  const app::SourceRow& row = app::rowOf(id);
  std::string lines;
  // A fresh program already shows the air sources, so a row of that medium gets no line to choose
  // it. For the other media the caption is looked up by the enumerator's value, which requires
  // kMedia to stand in the order of app::Medium.
  if (row.medium != app::Medium::Air) {
    lines +=
        "select ComboBox10 " +
        document::quoted(std::string(app::kMedia[static_cast<std::size_t>(row.medium)].caption)) +
        "\n";
  }
  // A row with an empty item is reached by its medium alone. A row of another medium with an item
  // yields three lines: ComboBox10, ListBox2, then the click on its switch box. An air row with an
  // item yields two, with ListBox1 in place of ListBox2.
  if (!row.item.empty()) {
    lines += std::string(row.medium == app::Medium::Air ? "select ListBox1 " : "select ListBox2 ") +
             document::quoted(std::string(row.item)) + "\n";
  }
  return lines + "click " + std::string(row.switchBox) + "\n";
}

// The fixture holds no expected numbers. Each test compares one run of the program with another
// run, or with an earlier moment of the same run, through the texts of outcome() and controls().
class Entries : public ::testing::TestWithParam<GroupCase> {
 protected:
  const GroupCase& c() const { return GetParam(); }
  std::string on() const { return switchOnLines(c().id); }
  // Counts from 0, while the script's entry command and the log count from 1: entry(1) is the text
  // of what the script calls entry 2.
  std::string entry(int k) const {
    return std::string(c().entries[static_cast<std::size_t>(k)]) + "add\n";
  }
  std::string box() const { return groupBox(c().id); }
  // The menu item goes between plain quotes because it holds a space. An item with a quote or a
  // backslash in it would need document::quoted instead.
  std::string popup(const char* item) const { return "popup " + box() + " \"" + item + "\"\n"; }

  // The added sums, the count and the log, what a module keeps across entries, and the
  // totals of a calculation run; with `whole` the fields of the entry on screen too. The
  // totals are computed without an action, so that no document records them.
  std::string outcome(Runner& r, bool whole = false) {
    app::Program& p = r.session().program();
    std::ostringstream out;
    core::Totals sums;
    // Goes over every source and not just the tested group, so a change that leaked into another
    // module would show in the totals.
    for (const app::SourceRow& row : app::kSources) {
      // The visitor is handed the module in its concrete type, hence the generic lambda. Compute()
      // comes before contribute(), so that the sums are taken from a module computed for its
      // present entries.
      app::visit(p.form1.modules(), row.id, [&](auto& m) {
        m.Compute();
        app::contribute(sums, m, row.into);
      });
    }
    // The log is dumped by the name that logOf() found, right after the module, so that both pass
    // through the same filter below.
    std::istringstream module(r.run("dump module " + std::string(app::rowOf(c().id).className) +
                                    "\ndump " + logOf(r, c().id).name() + "\n"));
    for (std::string line; std::getline(module, line);) {
      // The filter goes by parts of member names. Lines it drops, such as the amounts still on
      // screen, may rightly differ between a run that removed an entry and one that never had it.
      const bool kept = line.find(".Added") != std::string::npos ||
                        line.find(".FuelAmounts") != std::string::npos ||
                        line.find(".ControlFlags") != std::string::npos ||
                        line.find(".Memo") != std::string::npos;
      if (whole || kept) out << line << '\n';
    }
    // One index runs over the three arrays, so the two halves must be at least as long as Main.
    for (std::size_t i = 0; i < sums.Main.size(); ++i) {
      for (const auto& [name, total] :
           {std::pair{"Main ", &sums.Main}, std::pair{"Half1 ", &sums.WasteHalf1},
            std::pair{"Half2 ", &sums.WasteHalf2}}) {
        // Zero totals are left out to keep a failure readable. Nothing is lost by it: a total that
        // is zero in one run only makes a line that the other text lacks. The comparison is exact,
        // so even a small remainder left behind by a removal gets printed.
        if ((*total)[i] != 0) out << name << i << ' ' << script::number((*total)[i]) << '\n';
      }
    }
    return out.str();
  }

  // Every control of the group but its log, as the dumps show it.
  std::string controls(Runner& r) {
    std::string dumps;
    const ui::Control& box = app::groupBoxOf(r.session().program().form1.groups, c().id);
    for (const ui::Control* child : box.children()) {
      // The log is skipped because it differs by design: the change test compares the controls
      // before the first add with those after three entries. outcome() covers the log.
      if (child->kind() != ui::Kind::Memo) dumps += "dump " + child->name() + "\n";
    }
    return r.run(dumps);
  }

  // As a member of the fixture the folder outlives the runners, which are locals of the test
  // bodies and are destroyed first.
  DocumentFolder folder;
};

TEST_P(Entries, RemovingTheSecondLeavesAsIfOnlyTheFirstAndThirdWereAdded) {
  Runner alone(folder);
  // The reference run never sees the second entry, so whatever the removal leaves behind in the
  // other run shows up as a difference.
  alone.run(on() + entry(0) + entry(2));
  const std::string expected = outcome(alone);

  Runner r(folder);
  r.run(on() + entry(0) + entry(1) + entry(2));
  const std::string three = outcome(r);
  // Choosing the entry and removing it are two lines but one step, since a choice is navigation.
  // This is why a single undo below returns to the outcome with three entries.
  r.run("entry " + box() + " 2\n" + popup("Удалить запись"));
  EXPECT_EQ(outcome(r), expected);
  // The entry after it is selected.
  EXPECT_EQ(logOf(r, c().id).selectedEntry(), 2);

  // A document holds actions and not results, so opening it in a second program checks that the
  // removal also comes out the same when it is replayed.
  const std::string path = (folder.path() / "removed.ecofee").string();
  r.run("save " + path + "\n");
  Runner opened(folder);
  opened.run("open " + path + "\n");
  EXPECT_EQ(outcome(opened), expected);

  r.run("undo\n");
  EXPECT_EQ(outcome(r), three);
  r.run("redo\n");
  EXPECT_EQ(outcome(r), expected);
}

TEST_P(Entries, AChangeShowsTheEntryAndPutsTheCorrectedOneInItsPlace) {
  Runner r(folder);
  // The first entry is filled in but not yet added, so that the controls can be recorded as the
  // user left them. The add follows in the next run.
  r.run(on() + c().entries[0]);
  const std::string asEntered = controls(r);
  r.run("add\n" + entry(1) + entry(2));
  // Entry 1 is the oldest of the three, so its fields have long been overwritten on screen and
  // have to be brought back from what was kept of it.
  r.run("entry " + box() + " 1\n" + popup("Изменить запись"));
  EXPECT_EQ(controls(r), asEntered);
  EXPECT_EQ(logOf(r, c().id).markedEntry(), 1);
  const std::string retype = std::string("type ") + c().edit + " 7\n";
  // With an entry marked, the same add puts the corrected entry in the marked one's place. The
  // mark then returns to 0, which stands for no change under way.
  r.run(retype + "add\n");
  EXPECT_EQ(logOf(r, c().id).markedEntry(), 0);

  Runner corrected(folder);
  // The reference run types the old amount first and then 7, so that both programs get to the
  // corrected entry through the same fields.
  corrected.run(on() + c().entries[0] + retype + "add\n" + entry(1) + entry(2));
  EXPECT_EQ(outcome(r), outcome(corrected));
}

TEST_P(Entries, AChangeEndedByChoosingAnotherEntryLeavesTheModuleAsItWas) {
  Runner r(folder);
  r.run(on() + entry(0) + entry(1) + entry(2));
  // Taken with the whole module, since giving up a change must also restore the fields of the
  // entry on screen, which the other tests leave out.
  const std::string before = outcome(r, true) + controls(r);
  // No add follows the typing, so the change is still open when another entry is chosen.
  r.run("entry " + box() + " 1\n" + popup("Изменить запись") + "type " + c().edit + " 7\n");
  EXPECT_EQ(logOf(r, c().id).markedEntry(), 1);
  r.run("entry " + box() + " 3\n");
  EXPECT_EQ(outcome(r, true) + controls(r), before);
  // The end of the change is a step of its own: undo takes it back alone.
  r.run("undo\n");
  // Entry 1 is marked again, so the undo took back neither the typing nor the opening of the
  // change.
  EXPECT_EQ(logOf(r, c().id).markedEntry(), 1);
}

// The lambda turns the group's name into the last part of the test name, so that one group can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryGroupThatAdds, Entries, ::testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
