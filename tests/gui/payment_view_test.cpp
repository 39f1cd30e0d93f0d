// The payment window as the user works in it: its headers over their columns, and what
// the main window's status bar says once "Расчет платы" has written the pages.
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "ProgramFixture.h"
#include "core/Messages.h"

namespace gui_test {
namespace {

using PaymentViewTest = ProgramFixture;

// Grown beyond its declared size, the payment window gives the room to its grids; the
// upper waste grid, with another below it, only widens; the unrated list and its button
// keep to the bottom.
TEST_F(PaymentViewTest, GrownTheGridsTakeTheRoom) {
  payment->show();
  waitShown(*payment);
  EXPECT_EQ(payment->minimumSize(), QSize(940, 684));
  const auto before = [this](const char* name) { return payment->widgetOf(name)->geometry(); };
  const QRect air = before("StringGrid1");
  const QRect upper = before("StringGrid3");
  const QRect lower = before("StringGrid5");
  const QRect unrated = before("Memo1");
  const QRect run = before("BitBtn1");
  constexpr int kWider = 200;
  constexpr int kTaller = 150;  // pixels
  payment->resize(940 + kWider, 684 + kTaller);
  QCoreApplication::processEvents();
  EXPECT_EQ(before("StringGrid1"), air.adjusted(0, 0, kWider, kTaller));
  EXPECT_EQ(before("StringGrid3"), upper.adjusted(0, 0, kWider, 0));
  EXPECT_EQ(before("StringGrid5"), lower.adjusted(0, 0, kWider, kTaller));
  EXPECT_EQ(before("Memo1"), unrated.adjusted(0, kTaller, kWider, kTaller));
  EXPECT_EQ(before("BitBtn1"), run.translated(kWider, kTaller));
}

// Each half of a half-year header and each limit or amount column: the text begins over
// the column it names, and the limit columns hold "0,000001" whole.
TEST_F(PaymentViewTest, TheHeadersStandOverTheirOwnColumns) {
  program->form4.PageControl1.setActivePageIndex(3);
  payment->show();  // a look only: the window is not activated
  waitShown(*payment);
  auto* grid = payment->find<QTableWidget>("StringGrid5");
  auto columnSpan = [grid](int col) {
    const int left = grid->x() + grid->frameWidth() + grid->columnViewportPosition(col);
    return std::pair{left, left + grid->columnWidth(col)};
  };
  auto startOf = [this](const char* label, const QString& part) {
    auto* shown = payment->find<QLabel>(label);
    const QString text = shown->text();
    return shown->x() +
           QFontMetrics(shown->font()).horizontalAdvance(text.left(text.indexOf(part)));
  };
  struct Part {
    const char* label;
    QString text;
    int col;
  };
  for (const Part& part :
       {Part{"Label11", "I-е", 1}, Part{"Label11", "II-е", 2}, Part{"Label12", "куб.м", 1},
        Part{"Label12", "тонн", 2}, Part{"Label18", "I пол.", 3}, Part{"Label19", "II пол.", 4}}) {
    const auto [left, right] = columnSpan(part.col);
    const int start = startOf(part.label, part.text);
    EXPECT_GE(start, left) << part.text.toStdString();
    EXPECT_LT(start, right) << part.text.toStdString();
  }
  const int need = QFontMetrics(grid->font()).horizontalAdvance("0,000001") + 8;
  for (const char* name : {"StringGrid1", "StringGrid2", "StringGrid4", "StringGrid5"}) {
    auto* limits = payment->find<QTableWidget>(name);
    EXPECT_GE(limits->columnWidth(1), need) << name;
    EXPECT_GE(limits->columnWidth(2), need) << name;
  }
}

// After "Расчет платы" the status bar of the main window says where the pages went, and
// its button opens the summary page in the browser.
class WrittenPages : public PaymentViewTest {
 protected:
  void runReports() {
    click(at("BitBtn1"));
    settle();
    ASSERT_TRUE(payment->isVisible());
    watch.expectDialog([this](gui::FormView& dialog) {
      // Above its list the dialog shows in full the folder that "OK" takes.
      const QString shown = dialog.find<QLabel>("Label1")->text().remove(QChar(0x200b));
      EXPECT_EQ(shown, folderText());
      click(dialog.widgetOf("OKBtn"));
    });
    click(payment->widgetOf("BitBtn1"));
    settle();
  }
  QString folderText() const { return QString::fromStdString(folder.string() + "/"); }
  // The payment window on its air tab, listing Оксид азота among the rest.
  void showAirWithNitrogenOxide() {
    click(at("BitBtn1"));
    settle();
    ASSERT_TRUE(payment->isVisible());
    program->form4.PageControl1.pick(0);  // "Воздух"
    program->totals.Main[0] = 1;          // Оксид азота, rated in the shipped rates
    program->form4.FormActivate();
    settle();
  }
  gui::MainWindow& frame() const { return *desktop->mainWindow(); }
};

TEST_F(WrittenPages, TheStatusBarSaysWhereAndOpensTheSummary) {
  EXPECT_EQ(frame().status().text(), "");
  EXPECT_FALSE(frame().openReport().isVisible());
  UrlCatcher browser("file");
  runReports();
  EXPECT_EQ(frame().status().text(), "Отчеты записаны в " + folderText());
  ASSERT_TRUE(frame().openReport().isVisible());
  EXPECT_EQ(frame().openReport().text(), "Открыть отчет");
  click(&frame().openReport());
  ASSERT_EQ(browser.opened.size(), 1u);
  EXPECT_EQ(browser.opened.front(), QUrl::fromLocalFile(folderText() + "Расчет платы.html"));
}

TEST_F(WrittenPages, ABrowserThatCannotBeStartedIsTold) {
  // Offscreen, with no handler, the desktop has no browser to start.
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "a real desktop";
  runReports();
  ASSERT_TRUE(frame().openReport().isVisible());
  expectedBoxes = {"Не удалось открыть «" + folderText().toStdString() + "Расчет платы.html»"};
  click(&frame().openReport());
  settle();
}

// "Расчет платы" with a limit that is not a number on the air tab, shown or not: the focus
// goes to its cell, on its tab.
class BadLimit : public WrittenPages, public testing::WithParamInterface<int> {};

TEST_P(BadLimit, AfterTheErrorBoxTheFocusIsOnItsCell) {
  click(at("BitBtn1"));
  settle();
  ASSERT_TRUE(payment->isVisible());
  program->form4.PageControl1.pick(0);  // "Воздух"
  settle();
  // Without an entry the air grid lists nothing: a limit is typed into a listed row.
  program->totals.Main[0] = 1;  // Оксид азота, rated in the shipped rates
  program->form4.FormActivate();
  settle();
  auto* grid = payment->find<QTableWidget>("StringGrid1");
  ASSERT_FALSE(program->form4.StringGrid1.cell(0, 0).empty());
  typeIntoCell(grid, 0, 2, "сто");
  auto* tabs = payment->find<QTabWidget>("PageControl1");
  clickTab(tabs, GetParam());
  settle();
  ASSERT_EQ(tabs->currentIndex(), GetParam());
  expectedBoxes = {core::messages::notANumber("сто")};
  watch.expectDialog([](gui::FormView& dialog) { click(dialog.widgetOf("OKBtn")); });
  click(payment->widgetOf("BitBtn1"));
  settle();
  EXPECT_EQ(watch.boxes().back().informative, "ВСВ, Оксид азота");
  EXPECT_TRUE(payment->isVisible());
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), grid);
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(grid->currentColumn(), 2);
}

// The air tab itself, then the water tab in front of it.
INSTANTIATE_TEST_SUITE_P(Tabs, BadLimit, testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? std::string("OnShow") : std::string("OnAnotherTab");
});

// A ВСВ typed below its ПДВ marks the row's two limits with a background and the hint
// that says why; only the cells beside a name take input.
TEST_F(WrittenPages, ADoubtfulLimitIsMarkedAndOnlyCellsBesideANameAreTyped) {
  ASSERT_NO_FATAL_FAILURE(showAirWithNitrogenOxide());
  auto* grid = payment->find<QTableWidget>("StringGrid1");
  ASSERT_FALSE(program->form4.StringGrid1.cell(0, 0).empty());
  const QBrush plain = grid->item(0, 1)->background();
  typeIntoCell(grid, 0, 1, "0,5");
  for (int col : {1, 2}) {
    EXPECT_NE(grid->item(0, col)->background(), plain) << col;
    EXPECT_EQ(grid->item(0, col)->toolTip(), "ВСВ меньше ПДВ: сверх ВСВ плата сверхлимитная");
  }
  EXPECT_EQ(grid->item(0, 0)->toolTip(), "");
  typeIntoCell(grid, 0, 2, "0,5");
  for (int col : {1, 2}) {
    EXPECT_EQ(grid->item(0, col)->background(), plain) << col;
    // Unmarked, a cell shows what its column holds again.
    EXPECT_EQ(grid->item(0, col)->toolTip().toStdString(),
              program->form4.StringGrid1.columnHint(col));
  }
  const int unnamed = static_cast<int>(program->form4.airListing().size());
  EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(grid->item(unnamed, 1)->flags() & Qt::ItemIsEditable);
}

// An activation empties the grids at once: a row listed, typed and marked before and no
// longer listed shows empty, unmarked and closed to input.
TEST_F(WrittenPages, AnActivationEmptiesTheRowsNoLongerListed) {
  ASSERT_NO_FATAL_FAILURE(showAirWithNitrogenOxide());
  auto* grid = payment->find<QTableWidget>("StringGrid1");
  const int listed = static_cast<int>(program->form4.airListing().size());
  ASSERT_GT(listed, 0);
  const int last = listed - 1;
  typeIntoCell(grid, last, 1, "0,5");
  ASSERT_NE(grid->item(last, 1)->background(), QBrush());
  program->totals.Main.fill(0);
  program->form4.FormActivate();
  settle();
  for (int col = 0; col < grid->columnCount(); ++col) {
    EXPECT_EQ(grid->item(last, col)->text(), "") << col;
    EXPECT_EQ(grid->item(last, col)->background(), QBrush()) << col;
    EXPECT_FALSE(grid->item(last, col)->flags() & Qt::ItemIsEditable) << col;
  }
}

TEST_F(WrittenPages, APageNotWrittenIsNamedAndWithoutASummaryNothingOpens) {
  std::filesystem::remove(folder / "rasch.dat");
  expectedBoxes = {"Файл  rasch.dat  не найден!"};
  runReports();
  EXPECT_EQ(frame().status().text(),
            "Отчеты записаны в " + folderText() + "; не записаны: Расчет платы.html");
  EXPECT_FALSE(frame().openReport().isVisible());
}

}  // namespace
}  // namespace gui_test
