// "Сравнить с…" on the desktop: the other document chosen (and, when asked for, a rate
// file of its own), the window of the changes, computed again after every action, a row
// that takes the user to the payment window, a document that cannot be computed told in a
// box, and the window closed when the document is given up.
#include <QApplication>
#include <QTest>
#include <fstream>

#include "ProgramFixture.h"
#include "payment/FeeStructure.h"
#include "payment/Format.h"
#include "support/ComparedPairs.h"
#include "support/PdfText.h"

namespace gui_test {
namespace {

// A coal boiler of `tonnes` with "РАСЧЕТ" pressed, as a document holds it.
std::string boilerDocument(const std::string& tonnes) {
  return "# ecofee document 1\nselect Form1.ListBox1 \"Отопление\"\nclick Form1.CheckBox6\n"
         "select Form1.ComboBox1 \"ВОДОГРЕЙНЫЙ\"\nselect Form1.ComboBox5 \"УГОЛЬ\"\n"
         "type Form1.Edit2 " +
         tonnes + "\npopup Form1.GroupBox2 Добавить\nclick Form1.BitBtn1\n";
}

class ComparisonView : public ProgramFixture {
 protected:
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  void boiler(const char* tonnes) {
    choose("ListBox1", "Отопление");
    if (!program->form1.groups.toplivo.CheckBox6.checked()) click(at("CheckBox6"));
    settle();
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    typeInto(at("Edit2"), tonnes);
    QTest::keyClick(at("Edit2"), Qt::Key_Return);
    settle();
  }
  void calculate() {
    main->window()->activateWindow();
    click(at("BitBtn1"));
    settle();
  }
  gui::ComparisonWindow* window() { return documents->comparison().window(); }
  QString cell(int line, int column) {
    QTableWidgetItem* item = window()->table().item(line, column);
    return item == nullptr ? QString() : item->text();
  }
};

TEST_F(ComparisonView, ShowsTheChangesAndFollowsTheDocument) {
  const auto last = write("2025.ecofee", boilerDocument("100"));
  boiler("120");
  calculate();
  watch.expectFile(last);
  watch.expectQuestion(QStringLiteral("Нет"));
  documents->comparison().item().trigger();
  settle();
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Сравнение с «2025.ecofee»"));
  ASSERT_TRUE(window()->comparison().has_value());
  const double first = window()->comparison()->change;
  EXPECT_GT(first, 0);
  EXPECT_EQ(cell(0, 0), QStringLiteral("Итого"));
  ASSERT_GT(window()->table().rowCount(), 1);
  EXPECT_EQ(cell(1, 10), QStringLiteral("количество"));
  EXPECT_TRUE(window()->heading().text().contains(QStringLiteral("«2025.ecofee»")));

  // One more entry: computed again once the action has run.
  boiler("30");
  calculate();
  window()->refresh();
  settle();
  EXPECT_GT(window()->comparison()->change, first);

  // A row of this document takes the user to the payment window's row, showing the
  // window again where the user closed it.
  payment->window()->close();
  settle();
  ASSERT_FALSE(program->form4.form.shown());
  window()->chooseLine(1);
  settle();
  EXPECT_TRUE(window()->note().text().isEmpty()) << window()->note().text().toStdString();
  EXPECT_EQ(program->app.activeForm(), &program->form4.form);

  // "Новый" gives the document up, and its comparison with it.
  watch.expectQuestion(QStringLiteral("Нет"));  // not saved
  documents->action(gui::Command::New).trigger();
  settle();
  EXPECT_FALSE(window()->isVisible());
  expectedBoxes = {"Рассчитать «2025.ecofee» со своим файлом ставок?",
                   "Сохранить изменения в «Новое предприятие»?"};
}

TEST_F(ComparisonView, AnotherRateFileForTheOtherDocumentIsNamedInTheHeading) {
  const auto file = write("2026.ecofee", boilerDocument("100"));
  const std::filesystem::path rates = folder / "2025.dat";
  std::filesystem::copy_file(folder / "cena.dat", rates);
  boiler("100");
  calculate();
  watch.expectFile(file);
  watch.expectQuestion(QStringLiteral("Да"));
  watch.expectFile(rates);
  documents->comparison().item().trigger();
  settle();
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->heading().text().contains(QString::fromStdString(rates.string())));
  // The same amounts at the same rates: nothing changed.
  EXPECT_EQ(window()->comparison()->rows.size(), 0U);
  EXPECT_EQ(window()->table().rowCount(), 1);
  expectedBoxes = {"Рассчитать «2026.ecofee» со своим файлом ставок?"};
}

TEST_F(ComparisonView, AnOtherDocumentThatCannotBeComputedIsToldAndOpensNoWindow) {
  const auto broken = write("broken.ecofee", "# ecofee document 1\nclick Form1.Nowhere\n");
  documents->comparison().compareWith(broken, "");
  settle();
  EXPECT_EQ(window(), nullptr);
  ASSERT_EQ(watch.texts().size(), 1U);
  EXPECT_NE(watch.texts()[0].find("Не удалось сравнить с «broken.ecofee»"), std::string::npos)
      << watch.texts()[0];
  expectedBoxes = watch.texts();
}

// The window's own exports: a PDF whose text holds the heading, the total and the reasons,
// and a workbook whose cells hold them, money as numbers.
TEST_F(ComparisonView, ExportsItsTableAsAPdfAndAWorkbook) {
  const auto last = write("2025.ecofee", boilerDocument("100"));
  boiler("120");
  calculate();
  documents->comparison().compareWith(last, "");
  settle();
  ASSERT_NE(window(), nullptr);
  const std::filesystem::path pdf = folder / "сравнение.pdf";
  watch.expectFile(pdf);
  click(&window()->pdfButton());
  settle();
  std::string text;
  for (const std::string& page : test_support::pagesOf(pdf)) text += page;
  for (const char* expected : {"Сравнение с «2025.ecofee»", "Итого", "количество", "Причина"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }
  const std::filesystem::path book = folder / "сравнение.xlsx";
  watch.expectFile(book);
  click(&window()->sheetButton());
  settle();
  const std::string cells = test_support::commandOutput(
      "/usr/bin/python3 '" ECOFEE_READ_WORKBOOK "' '" + book.string() + "'");
  EXPECT_NE(cells.find("sheet\tСравнение"), std::string::npos) << cells;
  EXPECT_NE(cells.find("\ts\tколичество"), std::string::npos) << cells;
  const std::string total = payment::numberText(window()->comparison()->change, 2);
  std::string point = total;
  point.replace(point.find(','), 1, ".");
  EXPECT_NE(cells.find("\tn\t" + point.substr(0, point.find('.'))), std::string::npos)
      << "the change as a number\n"
      << cells;
}

}  // namespace
}  // namespace gui_test

namespace gui_test {
namespace {

// The table of pairs of the batch comparisons, through the desktop's window: this year's
// document opened, last year's chosen with its own rate file where it has one.
class ComparedPairsInTheWindow : public ProgramFixture,
                                 public testing::WithParamInterface<test_support::ComparedPair> {};

TEST_P(ComparedPairsInTheWindow, ListEachChangeWithItsReasons) {
  const test_support::ComparedPair& pair = GetParam();
  document_test::DocumentFolder documents_folder;
  const test_support::SavedPair saved = test_support::savePair(documents_folder, pair);
  ASSERT_TRUE(session->open(saved.now).ok);
  settle();
  documents->comparison().compareWith(saved.other, saved.rates);
  settle();
  ASSERT_NE(documents->comparison().window(), nullptr);
  const std::optional<payment::Comparison>& c = documents->comparison().window()->comparison();
  ASSERT_TRUE(c.has_value()) << documents->comparison().window()->note().text().toStdString();
  std::vector<std::string> rows;
  for (const payment::ComparedRow& row : c->rows) {
    rows.push_back(
        std::string(payment::tableName(row.report, static_cast<std::size_t>(row.table))) + ", " +
        row.name + ": " + row.reasons);
    EXPECT_NEAR(row.amountPart + row.restPart, row.change, 1e-9) << row.name;
  }
  EXPECT_EQ(rows, pair.rows);
  EXPECT_NEAR(c->change, test_support::summariesChange(documents_folder, saved), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ComparedPairsInTheWindow,
                         testing::ValuesIn(test_support::comparedPairs()),
                         [](const testing::TestParamInfo<test_support::ComparedPair>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gui_test
