// Removing an entry where the 8-bit count wraps, and from the mobile sources, whose
// report reads more than the sums.
#include <gtest/gtest.h>

#include "support/MobilePage.h"

namespace {

using testing_support::Harness;
using testing_support::mobilePage;

// Livestock entries of k head, for k = from, from+1, ..., to.
std::string herds(int from, int to) {
  std::string lines;
  for (int k = from; k <= to; ++k) {
    lines += "select ComboBox2 КРС\ntype Edit3 " + std::to_string(k) + "\nadd\n";
  }
  return lines;
}

class Wrap : public ::testing::TestWithParam<int> {};

// The first of N entries removed: the headers of the others count again from 1, modulo
// 256, and the count and sums are those of the N - 1 others added alone.
TEST_P(Wrap, RemovingTheFirstRenumbersAsIfItHadNeverBeenAdded) {
  const int n = GetParam();
  Harness removed;
  testing_support::switchOn(removed, app::ModuleId::Korovi);
  removed.run(herds(1, n) + "entry GroupBox3 1\npopup GroupBox3 \"Удалить запись\"\n");
  Harness alone;
  testing_support::switchOn(alone, app::ModuleId::Korovi);
  alone.run(herds(2, n));

  const auto& mine = removed.form1().groups.korovi.Memo3.lines();
  EXPECT_EQ(mine, alone.form1().groups.korovi.Memo3.lines());
  const auto& module = *removed.form1().modules().korovi;
  EXPECT_EQ(module.entries.AddedCount(), static_cast<std::uint8_t>(n - 1));
  EXPECT_EQ(module.entries.Added, alone.form1().modules().korovi->entries.Added);
  // The last header is the 8-bit count of the entries before it plus one.
  const std::string last = "==============" + std::to_string((n - 1) % 256) + "==============";
  EXPECT_EQ(mine[mine.size() - 3], last);
  EXPECT_EQ(removed.form1().groups.korovi.Memo3.selectedEntry(), 1);
}

INSTANTIATE_TEST_SUITE_P(EightBitCount, Wrap, ::testing::Values(255, 256, 257));

// The last diesel entry, without control, removed: the fee for diesel is raised again as
// the earlier entry with control says, as in a run that never had the later one.
TEST(MobileSourcesRemoval, TheReportReadsTheControlOfTheEntriesLeft) {
  const std::string first =
      "select ComboBox23 \"Дизельное топливо\"\ntype Edit31 10\nclick CheckBox26\nadd\n"
      "select ComboBox23 Керосин\ntype Edit31 2,5\nadd\n";
  const std::string later = "select ComboBox23 \"Дизельное топливо\"\ntype Edit31 5\nadd\n";
  Harness removed;
  const std::string page = mobilePage(
      removed, first + later + "entry GroupBox22 3\npopup GroupBox22 \"Удалить запись\"\n");
  Harness without;
  const std::string expected = mobilePage(without, first);
  EXPECT_EQ(page, expected);
  EXPECT_EQ(removed.form1().modules().avto->FuelControlFlags(),
            without.form1().modules().avto->FuelControlFlags());
  EXPECT_TRUE(removed.form1().modules().avto->FuelControlFlags()[3]);
}

// Switched off in the middle of a change: what the mobile sources keep across entries is
// as before the change, as switching off leaves it after any entries.
TEST(MobileSourcesRemoval, SwitchingOffDuringAChangeKeepsTheFlagsOfTheEntries) {
  Harness changed;
  testing_support::switchOn(changed, app::ModuleId::Avto);
  const std::string entries =
      "select ComboBox23 Керосин\ntype Edit31 3\nclick CheckBox26\nadd\n"
      "select ComboBox23 \"Сжиженный газ\"\ntype Edit31 1\nadd\n";
  changed.run(entries +
              "entry GroupBox22 1\npopup GroupBox22 \"Изменить запись\"\nclick CheckBox26\n"
              "type Edit31 9\nclick BitBtn1\nclick CheckBox22\n");
  Harness off;
  testing_support::switchOn(off, app::ModuleId::Avto);
  off.run(entries + "click CheckBox22\n");
  const sources::TAvto& m = *changed.form1().modules().avto;
  const sources::TAvto& expected = *off.form1().modules().avto;
  EXPECT_EQ(m.FuelControlFlags(), expected.FuelControlFlags());
  EXPECT_EQ(m.FuelByControl(), expected.FuelByControl());
  EXPECT_EQ(m.ControlFlags, expected.ControlFlags);
  EXPECT_EQ(m.FuelAmounts, expected.FuelAmounts);
  EXPECT_EQ(m.entries.AddedCount(), 0);
}

struct Refusal {
  const char* name;
  const char* lines;
  const char* why;
};

class EntryRefusals : public ::testing::TestWithParam<Refusal> {};

// What a user cannot do with entries is refused, and changes nothing.
TEST_P(EntryRefusals, ChangeNothing) {
  Harness h;
  testing_support::switchOn(h, app::ModuleId::Toplivo);  // one boiler added below
  h.run("select ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 100\nadd\n");
  const auto lines = h.form1().groups.toplivo.Memo5.lines();
  try {
    h.run(GetParam().lines);
    ADD_FAILURE() << "accepted";
  } catch (const std::exception& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().why), std::string::npos) << error.what();
  }
  EXPECT_EQ(h.form1().groups.toplivo.Memo5.lines(), lines);
  EXPECT_EQ(h.form1().modules().toplivo->entries.AddedCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryRefusals,
    ::testing::Values(
        Refusal{"NothingSelected", "popup GroupBox2 \"Удалить запись\"\n", "нет такого пункта"},
        Refusal{"NoSuchEntry", "entry GroupBox2 2\n", "нет такой записи"},
        Refusal{"NoteOfNoEntry", "note GroupBox2 0 \"котел\"\n", "нет такой записи"},
        Refusal{"NoteOfAnEntryNotThere", "note GroupBox2 2 \"котел\"\n", "нет такой записи"},
        // Eighty-one letters, 162 bytes: too long by characters.
        Refusal{"NoteOverEightyCharacters",
                "note GroupBox2 1 "
                "\"аааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааааа"
                "а\"\n",
                "примечание длиннее 80 знаков"},
        Refusal{"NoteWithATab", "note GroupBox2 1 \"два\\tслова\"\n", "табуляция"},
        Refusal{"NoteWithALineFeed", "note GroupBox2 1 \"два\\nслова\"\n", "перевод строки"},
        Refusal{"NoteItemAsksForTheText", "entry GroupBox2 1\npopup GroupBox2 \"Примечание…\"\n",
                "спрашивает текст"},
        Refusal{"WasteHeatingHidesTheItems",
                "select ComboBox10 Отходы\nselect ListBox2 Отопление\n"
                "popup GroupBox20 \"Изменить запись\"\n",
                "нет такого пункта"},
        Refusal{"ASingleEntryGroupHasNoLog", "entry GroupBox1 1\n", "у группы нет записей"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
