// Two saved enterprises compared as the outputs compute them: each in a program of its
// own, the other one with a rate file of its own where given; the files stay as they were.
#include "document/Comparing.h"

#include <gtest/gtest.h>

#include "document/DocumentFixture.h"
#include "payment/RateFile.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

// A coal boiler of `tonnes`, "РАСЧЕТ" pressed, saved as `name`.
std::filesystem::path saved(const DocumentFolder& folder, const std::string& name,
                            const std::string& tonnes) {
  const std::filesystem::path file = folder.path() / name;
  // A new program for each call, so the document starts empty and holds nothing from an earlier
  // save; it goes when the function returns.
  Runner made(folder);
  made.run(document_test::kBoiler + "type Edit2 " + tonnes + "\nadd\nclick BitBtn1\n");
  // EXPECT because gtest's ASSERT needs a function returning void; a failed save is reported here
  // and the path is returned all the same.
  EXPECT_TRUE(made.session().saveAs(file).ok);
  return file;
}

// The shipped rates with the rate of one substance doubled.
void doubledRate(const std::filesystem::path& from, const std::filesystem::path& to, int index) {
  std::vector<payment::RateRecord> records = payment::readRecords(from.string()).records;
  for (payment::RateRecord& r : records) {
    // Every record with this index is doubled and the others go back with the values read. An
    // index the file lacks would leave the rates as shipped.
    if (r.index == index) r.rate1 *= 2;
  }
  payment_test::writeBytes(to, payment_test::recordBytes(records));
}

// One "name: reasons" text for each row, in row order, so that a single comparison checks the
// number of rows, their order and their reasons.
std::vector<std::string> reasons(const payment::Comparison& c) {
  std::vector<std::string> found;
  for (const payment::ComparedRow& row : c.rows) found.push_back(row.name + ": " + row.reasons);
  return found;
}

// From 100 to 120 tonnes at the same rates: the amounts alone differ, so the whole change falls to
// the amounts part and the rest is exactly 0.
TEST(ComparingDocuments, AnAmountChangedIsTheAmountsPartOfEveryRow) {
  DocumentFolder folder;
  const auto last = saved(folder, "2025.ecofee", "100");
  const auto now = saved(folder, "2026.ecofee", "120");
  // Read before anything is computed, or the check at the end could not notice a computation that
  // writes to the file.
  const std::string before = document_test::readBytes(last);
  // The empty third argument gives no rate file, and the heading then names the cena.dat of the
  // program's folder.
  const auto other = document::computeForComparison(folder.programFile(), last, "");
  const auto current = document::computeForComparison(folder.programFile(), now, "");
  ASSERT_EQ(other.status, document::RunStatus::Written) << other.notes;
  ASSERT_EQ(current.status, document::RunStatus::Written) << current.notes;
  EXPECT_EQ(other.heading.rateFile, (folder.path() / "cena.dat").string());
  const payment::Comparison c = document::compareDocuments(other, current);
  // Without this check an empty comparison would pass, as the loop below would have nothing to
  // look at.
  ASSERT_FALSE(c.rows.empty());
  for (const payment::ComparedRow& row : c.rows) {
    EXPECT_EQ(row.reasons, "количество") << row.name;
    EXPECT_EQ(row.restPart, 0) << row.name;
  }
  // The other document goes first and the change is the current one less the other, so the larger
  // amount of 2026 gives a positive change.
  EXPECT_GT(c.change, 0);
  EXPECT_EQ(document_test::readBytes(last), before);  // computing changes no file
}

// What no rate charges, a line for each document, the other first, as the payment
// window of each lists it below its tabs.
TEST(ComparingDocuments, NamesWhatNoRateChargesInEachDocument) {
  DocumentFolder folder;
  std::vector<std::string> expected;
  // The first pair is spelled out to give the list its element type; the second is then built as
  // the same type.
  for (const auto& [name, tonnes] : {std::pair{"2025.ecofee", "100"}, {"2026.ecofee", "120"}}) {
    // A window for each document, so that Memo1 lists what belongs to this one alone.
    Runner shown(folder);
    shown.run(document_test::kBoiler + "type Edit2 " + tonnes + "\nadd\nclick BitBtn1\n");
    std::string names;
    for (const std::string& line : shown.session().program().form4.Memo1.lines()) {
      names += (names.empty() ? "" : ", ") + line;
    }
    // An empty list would make the expected line meaningless, so the boiler must leave at least
    // one substance without a rate.
    ASSERT_NE(names, "");
    // The line names the document by its file name without the folder, as in «2025.ecofee»,
    // followed by the names joined with commas.
    expected.push_back("«" + std::string(name) + "», нет ставки: " + names);
  }
  const auto other =
      document::computeForComparison(folder.programFile(), saved(folder, "2025.ecofee", "100"), "");
  const auto current =
      document::computeForComparison(folder.programFile(), saved(folder, "2026.ecofee", "120"), "");
  const payment::Comparison c = document::compareDocuments(other, current);
  EXPECT_EQ(document::unratedLines(c, other, current), expected);
}

// The same file is computed twice, so the amounts are equal and a doubled rate on one side is the
// one possible source of a difference.
TEST(ComparingDocuments, TheOtherWithItsOwnRatesDiffersByThatRate) {
  DocumentFolder folder;
  const auto file = saved(folder, "2026.ecofee", "100");
  const auto current = document::computeForComparison(folder.programFile(), file, "");
  ASSERT_TRUE(current.ledger) << current.notes;
  // Taken from a row of the computed ledger, so the doubled rate is one that this document is
  // charged by. The reference points into `current`, which must outlive it.
  const payment::LedgerRow& charged = current.ledger->reports.front().tables.front().rows.front();
  const std::filesystem::path rates = folder.path() / "2025.dat";
  doubledRate(folder.path() / "cena.dat", rates, charged.substance);
  const auto other = document::computeForComparison(folder.programFile(), file, rates.string());
  ASSERT_TRUE(other.ledger) << other.notes;
  EXPECT_EQ(other.heading.rateFile, rates.string());
  const std::string name(core::SubstanceCatalogue[static_cast<std::size_t>(charged.substance)]);
  const payment::Comparison c = document::compareDocuments(other, current);
  EXPECT_EQ(reasons(c), std::vector<std::string>{name + ": ставка"});
  ASSERT_EQ(c.rows.size(), 1U);
  // Equal amounts leave nothing to the amounts part; the whole change is in the rest.
  EXPECT_EQ(c.rows[0].amountPart, 0);
  EXPECT_LT(c.rows[0].change, 0);  // half the rate this year
}

// One computed result stands on both sides, which shows that rows without a change are left out
// and not listed with zeros.
TEST(ComparingDocuments, ADocumentAgainstItselfListsNothing) {
  DocumentFolder folder;
  const auto file = saved(folder, "2026.ecofee", "100");
  const auto one = document::computeForComparison(folder.programFile(), file, "");
  const payment::Comparison c = document::compareDocuments(one, one);
  EXPECT_TRUE(c.rows.empty());
  EXPECT_EQ(c.change, 0);
}

TEST(ComparingDocuments, ADocumentThatCannotBeOpenedIsNotComputedAndSaysWhy) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "broken.ecofee";
  // The heading is right but the control does not exist, so it is the action line that stops the
  // document from opening.
  payment_test::writeBytes(file, "# ecofee document 1\nclick Form1.Nowhere\n");
  const auto c = document::computeForComparison(folder.programFile(), file, "");
  EXPECT_EQ(c.status, document::RunStatus::NotWritten);
  EXPECT_FALSE(c.ledger.has_value());
  EXPECT_NE(c.notes.find("broken.ecofee"), std::string::npos) << c.notes;
}

}  // namespace

namespace {

// The document on show, unsaved changes included, against its own file: the differences
// are those changes; neither the session nor the file changes.
TEST(ComparingDocuments, TheDocumentAsItStandsAgainstItsFileShowsTheUnsavedChanges) {
  DocumentFolder folder;
  const auto file = saved(folder, "2026.ecofee", "100");
  Runner live(folder);
  ASSERT_TRUE(live.session().open(file).ok);
  // The file was saved with the payment window open, so the script goes back to Form1 before it
  // adds 50 tonnes and calculates again.
  live.run(
      "activate Form1\nselect ComboBox1 ВОДОГРЕЙНЫЙ\nselect ComboBox5 УГОЛЬ\ntype Edit2 50\nadd\n"
      "click BitBtn1\n");
  // Serves twice: as the text computed below for the current side, and as the measure that
  // computing left the session's journal alone.
  const std::string journal = live.session().journal().text();
  const auto other = document::computeForComparison(folder.programFile(), file, "");
  // This overload takes the document's text and a name to show for it, so the unsaved state is
  // computed without being written to a file.
  const auto current = document::computeForComparison(folder.programFile(), journal,
                                                      live.session().displayName(), "");
  ASSERT_TRUE(other.ledger && current.ledger) << other.notes << current.notes;
  const payment::Comparison c = document::compareDocuments(other, current);
  ASSERT_FALSE(c.rows.empty());
  for (const payment::ComparedRow& row : c.rows) EXPECT_EQ(row.reasons, "количество") << row.name;
  EXPECT_EQ(live.session().journal().text(), journal);
  EXPECT_TRUE(live.session().changed());
}

}  // namespace
