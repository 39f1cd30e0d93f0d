// The summary across enterprises: one CSV row per document, a failing one with its reason.
#include "Summary.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;

// Only text closed by a newline counts as a line: "a\nb" gives just "a", and an empty text gives
// no lines at all. The counts checked below therefore also show that the last row of the CSV ends
// in a newline.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    out.push_back(text.substr(start, end - start));
  }
  return out;
}

// A coal boiler with "РАСЧЕТ" pressed, saved as a document of the folder.
std::filesystem::path savedBoiler(const DocumentFolder& folder) {
  // The name is fixed, so a second call for the same folder would write to the same path.
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  document_test::Runner made(folder);
  made.run(document_test::kCalculated + "dialog ok .\nclick Form4.BitBtn1\n");
  // EXPECT, not ASSERT: the ASSERT macros return without a value, which a function that returns a
  // path cannot do.
  EXPECT_TRUE(made.session().saveAs(file).ok);
  return file;
}

TEST(SummaryCsv, QuotesItsFieldsAndSumsTheRowsAsShown) {
  payment::SummaryMatrix m{};
  // The nearest double to 1.005 lies just below it, so either 1,00 or 1,01 may be shown. Two
  // unrounded amounts would add up to 2,01, while the rows as shown add up to 2,00 or 2,02, so the
  // last check can tell the two ways of summing apart.
  m[payment::at(payment::SummaryRow::Air)][0] = 1.005;
  m[payment::at(payment::SummaryRow::All)][payment::kRowTotal] = 1.005;
  // One row whose texts need quoting, one with amounts but no details, and one with only an error.
  const std::vector<script::SummaryLine> rows{
      {.file = "a;b.ecofee", .details = {.name = "ООО \"Ромашка\""}, .matrix = m},
      {.file = "b.ecofee", .matrix = m},
      {.file = "c.ecofee", .error = "файл не найден"},
  };
  const std::vector<std::string> csv = lines(script::summaryCsv(rows));
  // The header, the three rows and the line of sums.
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_TRUE(csv[0].ends_with(";Итого;Ошибка")) << csv[0];
  // The ';' in the file name forces quotes around it, and the quotes inside the enterprise's name
  // are doubled. The three details after the name are empty, so the first amount is field 5,
  // counted from 0; "1,0" fits either rounding.
  EXPECT_TRUE(csv[1].starts_with("\"a;b.ecofee\";\"ООО \"\"Ромашка\"\"\";;;;1,0")) << csv[1];
  // Twenty-six separators make 27 columns with the reason in the last one. The amounts of a
  // failing document stay empty and are not written as zeros.
  EXPECT_EQ(csv[3], "c.ecofee" + std::string(26, ';') + "файл не найден");
  // Each row shows 1,01 (or 1,00): the sum is of what the rows show.
  const std::string shown = csv[1].substr(csv[1].find(";;;;") + 4, 4);
  const std::string sum = shown == "1,01" ? "2,02" : "2,00";
  EXPECT_TRUE(csv[4].starts_with("Всего;;;;;" + sum)) << csv[4];
}

TEST(Summary, AFailingDocumentKeepsItsRowAndFailsTheRun) {
  DocumentFolder folder;
  const std::filesystem::path file = savedBoiler(folder);
  const std::filesystem::path missing = folder.path() / "none.ecofee";
  const std::filesystem::path out = folder.path() / "summary.csv";
  std::ostringstream err;
  // The missing document stands between two good ones, so the run has to go on after the failure,
  // and the rows must keep the order of the list.
  EXPECT_EQ(script::writeSummary(folder.programFile(), out, {file, missing, file}, 1, err), 1);
  const std::vector<std::string> csv = lines(document_test::readBytes(out));
  ASSERT_EQ(csv.size(), 5u);
  EXPECT_EQ(csv[1], csv[3]) << "a document given twice, twice";
  EXPECT_TRUE(csv[2].ends_with(";файл не найден")) << csv[2];
  EXPECT_NE(err.str().find(missing.string() + ": файл не найден\n"), std::string::npos);
  // The same bytes from three worker processes.
  const std::filesystem::path three = folder.path() / "three.csv";
  // With a worker for each document they may finish in any order; equal bytes mean that the rows
  // still follow the list.
  EXPECT_EQ(script::writeSummary(folder.programFile(), three, {file, missing, file}, 3, err), 1);
  EXPECT_EQ(document_test::readBytes(three), document_test::readBytes(out));
  // This list has no missing document, so the status 1 comes from the output path being one of the
  // inputs.
  EXPECT_EQ(script::writeSummary(folder.programFile(), file, {file}, 1, err), 1)
      << "an output that is the document";
}

TEST(Summary, ADocumentWithARefusedLineIsWrittenWithStatusThree) {
  DocumentFolder folder;
  const std::filesystem::path file = savedBoiler(folder);
  std::string text = document_test::readBytes(file);
  text.insert(document_test::kBoilerLines.size(),
              "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n");
  document_test::writeBytes(file, text);
  std::ostringstream err;
  // Status 3 tells a document that opened with a refused line from one that failed, which gives 1.
  EXPECT_EQ(script::writeSummary(folder.programFile(), folder.path() / "s.csv", {file}, 2, err), 3);
  EXPECT_NE(err.str().find(file.string() + ":7: "), std::string::npos) << err.str();
}

// The workbook holds the CSV's table, its money as numbers to the kopeck, and is the same
// file from one worker or three, run after run, under SOURCE_DATE_EPOCH.
TEST(Summary, TheWorkbookIsTheCsvTableTheSameWhateverTheWorkers) {
  DocumentFolder folder;
  const document_test::ScopedEnv epoch("SOURCE_DATE_EPOCH", "1700000000");
  const std::filesystem::path file = savedBoiler(folder);
  const std::vector<std::filesystem::path> documents{file, folder.path() / "none.ecofee", file};
  std::ostringstream err;
  const std::filesystem::path one = folder.path() / "one.xlsx";
  const std::filesystem::path three = folder.path() / "three.xlsx";
  EXPECT_EQ(script::writeSummary(folder.programFile(), one, documents, 1, err), 1);
  EXPECT_EQ(script::writeSummary(folder.programFile(), three, documents, 3, err), 1);
  EXPECT_EQ(document_test::readBytes(one), document_test::readBytes(three));

  const std::string command =
      "/usr/bin/python3 " + std::string(ECOFEE_READ_WORKBOOK) + " '" + one.string() + "'";
  // pclose is the deleter, so the pipe is closed on every way out of the test. Its status is not
  // looked at: a reader that prints nothing fails the checks on the cells.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string cells;
  std::array<char, 4096> chunk{};
  for (std::size_t n; (n = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
    cells.append(chunk.data(), n);
  }
  EXPECT_TRUE(cells.starts_with("sheet\tСводка\tA2\n")) << "the header frozen";
  // The print area A1:AA5 is the CSV's table again: 27 columns, and five rows with the header and
  // the sums.
  EXPECT_NE(cells.find("print\tСводка\tlandscape\t9\t1\t0\t$1:$1\t$A$1:$AA$5\n"),
            std::string::npos);
  // Rows and columns count from 0 with the header as row 0, so this is the second document's error
  // column.
  EXPECT_NE(cells.find("cell\tСводка\t2\t26\ts\tфайл не найден\n"), std::string::npos);
  // Each number of the CSV's first row is the number of its cell, formatted as money.
  const std::vector<std::string> csv =
      lines(script::summaryCsv(script::summaryLines(folder.programFile(), {file}, 1)));
  std::istringstream fields(csv[1]);
  std::size_t col = 0;
  for (std::string field; std::getline(fields, field, ';'); ++col) {
    // The first five fields are text: the file and its details.
    if (col < 5 || field.empty()) continue;
    std::string point = field;
    // Every amount that gets here must have a decimal comma, as the result of find is used as an
    // index unchecked.
    point[point.find(',')] = '.';
    char shown[64];
    // Brings the amount to the form the reader prints: "12,50" becomes "12.5", and "3,00" becomes
    // "3" and then "3.0".
    std::snprintf(shown, sizeof shown, "%.15g", std::stod(point));
    std::string value = shown;
    if (value.find('.') == std::string::npos) value += ".0";
    EXPECT_NE(
        cells.find("cell\tСводка\t1\t" + std::to_string(col) + "\tn\t" + value + "\t#,##0.00\n"),
        std::string::npos)
        << field;
  }
  // The row has 27 fields, but its error is empty and getline yields nothing after the last ';',
  // so the count ends at 26.
  EXPECT_EQ(col, 26u);
}

}  // namespace
