// Limits are kept by substance name: a document made under one rate file and opened under
// another puts every limit on its own substance, whatever row it lands in.
#include <gtest/gtest.h>

#include <algorithm>

#include "DocumentFixture.h"
#include "core/Catalogue.h"
#include "document/Texts.h"
#include "payment/RateFile.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

// Saves a document with limits in the air grid, rewrites cena.dat in the fixture's folder, and
// opens the document in a second Runner to see which row each limit lands in. The fixture's
// helpers read and replace the rate records, and find grid rows by substance name and occurrence,
// since a changed rate file moves the rows. The rates have to be written before the Runner that is
// to see them is made.
const std::string kCalculated = document_test::kCalculated + document_test::kAirTab;

// Gives a name's position in the catalogue, the number a rate record stores as its index. An
// unlisted name gives the catalogue's size rather than -1, so callers have to spell the name
// exactly.
int indexOf(std::string_view name) {
  const auto& c = core::SubstanceCatalogue;
  return static_cast<int>(std::find(c.begin(), c.end(), name) - c.begin());
}

class RatesChange : public testing::Test {
 protected:
  std::vector<payment::RateRecord> shipped() const {
    return payment::readRecords((folder_.path() / "cena.dat").string()).records;
  }
  // Replaces the whole file, keeping the order of the vector. That order decides the grid's rows:
  // a record inserted at the front comes out at row 0.
  void useRates(const std::vector<payment::RateRecord>& records) {
    std::string bytes;
    for (const auto& r : records) bytes += payment::encodeRecord(r);
    document_test::writeBytes(folder_.path() / "cena.dat", bytes);
  }
  static payment::RateRecord air(std::string_view name) {
    return payment::RateRecord{indexOf(name), payment::kAir, 1, 0};
  }
  // The air grid's cell in column `col` of the k-th row (from 1) named `name`.
  static std::string limit(Runner& r, const std::string& name, int col, int k = 1) {
    const ui::StringGrid& grid = r.session().program().form4.StringGrid1;
    for (int row = 0; row < grid.rowCount(); ++row) {
      // The count goes down only on a row whose name matches, because && stops before --k on the
      // others. With k = 2 the first match leaves 1 and the second reaches 0 and returns.
      if (grid.cell(0, row) == name && --k == 0) return grid.cell(col, row);
    }
    // Differs from the empty text of a cell without a limit, so a check against "" fails when the
    // substance has no row at all.
    return "no row";
  }
  static int rowOf(Runner& r, const std::string& name, int k = 1) {
    const ui::StringGrid& grid = r.session().program().form4.StringGrid1;
    for (int row = 0; row < grid.rowCount(); ++row) {
      if (grid.cell(0, row) == name && --k == 0) return row;
    }
    return -1;
  }
  std::filesystem::path file() const { return folder_.path() / "boiler.ecofee"; }
  // A document with a limit on "Диоксид серы" and one on "Оксид азота".
  void saveTwoLimits() {
    Runner made(folder_);
    made.run(kCalculated);
    // The second command writes to row 0, which has to be "Оксид азота" under the shipped rates,
    // because the tests look for 0,2 under that name.
    made.run("cell Form4.StringGrid1 1 " + std::to_string(rowOf(made, "Диоксид серы")) +
             " 5\ncell Form4.StringGrid1 2 0 0,2\n");
    ASSERT_TRUE(made.session().saveAs(file()).ok);
  }

  DocumentFolder folder_;
};

TEST_F(RatesChange, OneMoreSubstanceListedFirst) {
  saveTwoLimits();
  std::vector<payment::RateRecord> rates = shipped();
  // Every old row moves down by one. Put back by row number, the 0,2 saved at row 0 would land on
  // "Оксид углерода".
  rates.insert(rates.begin(), air("Оксид углерода"));
  useRates(rates);

  Runner opened(folder_);
  const auto r = opened.session().open(file());
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(rowOf(opened, "Оксид углерода"), 0);
  EXPECT_EQ(limit(opened, "Оксид углерода", 1), "");
  EXPECT_EQ(limit(opened, "Оксид углерода", 2), "");
  EXPECT_EQ(limit(opened, "Диоксид серы", 1), "5");
  EXPECT_EQ(limit(opened, "Оксид азота", 2), "0,2");
}

TEST_F(RatesChange, ARepeatedNameKeepsItsOwnRow) {
  std::vector<payment::RateRecord> rates = shipped();
  // Appended last, so this record becomes the second row of that name and the shipped one stays
  // the first.
  rates.push_back(air("Диоксид серы"));
  useRates(rates);
  {
    Runner made(folder_);
    made.run(kCalculated);
    const int second = rowOf(made, "Диоксид серы", 2);
    ASSERT_GT(second, 0);
    made.run("cell Form4.StringGrid1 1 " + std::to_string(second) + " 7\n");
    ASSERT_TRUE(made.session().saveAs(file()).ok);
  }
  // The command was typed with a row number, but the saved line holds the name and #2, its
  // occurrence counted from 1.
  EXPECT_NE(
      document_test::readBytes(file()).find("cell Form4.StringGrid1 1 \"Диоксид серы\" #2 7\n"),
      std::string::npos);
  rates.insert(rates.begin(), air("Оксид углерода"));
  useRates(rates);

  Runner opened(folder_);
  ASSERT_TRUE(opened.session().open(file()).ok);
  EXPECT_EQ(limit(opened, "Диоксид серы", 1, 1), "");
  EXPECT_EQ(limit(opened, "Диоксид серы", 1, 2), "7");
}

TEST_F(RatesChange, ASubstanceNoLongerRatedIsNamedInTheBox) {
  saveTwoLimits();
  std::vector<payment::RateRecord> rates = shipped();
  // Matches on the index alone, so all records of the substance go, not just one of them.
  std::erase_if(rates, [](const auto& r) { return r.index == indexOf("Диоксид серы"); });
  useRates(rates);

  Runner opened(folder_);
  const auto r = opened.session().open(file());
  ASSERT_TRUE(r.ok) << r.message;
  // Opening still succeeds when a limit has no row to go to: the limit is left out and the message
  // names its substance and the rate file.
  EXPECT_EQ(r.message, document::texts::SkippedLimits(
                           "Диоксид серы: " +
                           document::texts::NoRate((folder_.path() / "cena.dat").string())));
  EXPECT_EQ(opened.session().skippedLimits(), r.message);
  EXPECT_EQ(limit(opened, "Оксид азота", 2), "0,2");
  // The runner prints the box as a message line.
  Runner runner(folder_);
  EXPECT_EQ(runner.run("open " + document::quoted(file().string()) + "\n"),
            "message " + document::quoted(r.message) + "\n");
}

TEST_F(RatesChange, AScriptRefusesANameNotListed) {
  Runner r(folder_);
  r.run(kCalculated);
  // A typed command throws where opening a document would skip the limit. #2 is refused as well,
  // because the shipped rates list "Оксид азота" once.
  EXPECT_THROW(r.run("cell Form4.StringGrid1 1 \"Оксид углерода\" 5\n"), script::ScriptError);
  EXPECT_THROW(r.run("cell Form4.StringGrid1 1 \"Оксид азота\" #2 5\n"), script::ScriptError);
  EXPECT_NO_THROW(r.run("cell Form4.StringGrid1 1 \"Оксид азота\" 5\n"));
  EXPECT_EQ(limit(r, "Оксид азота", 1), "5");
}

}  // namespace
