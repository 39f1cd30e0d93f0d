// "Структура платы" on the desktop: where it is found, what its charts and table show of
// the live payment window, the way a click takes the user to the grid row, and the window
// computed again after an open, an undo and "Новый".
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QGraphicsTextItem>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "LayoutAudit.h"
#include "ProgramFixture.h"
#include "document/Commands.h"
#include "payment/FeeSource.h"
#include "payment/Format.h"

namespace gui_test {
namespace {

std::string scenarioLines(const char* name, std::string_view until) {
  std::ifstream in(std::filesystem::path(ECOFEE_SCENARIOS) / name);
  std::string text;
  for (std::string line; std::getline(in, line) && line != until;) {
    if (!line.starts_with("#")) text += line + "\n";
  }
  return text;
}

class FeeStructureTest : public ProgramFixture {
 protected:
  gui::FeeStructureWindow& window() const { return documents->feeStructure(); }

  // The lines of a scenario that writes pages, done as the user does them.
  void run(const std::string& lines) {
    for (const document::Command& command : document::parseScript(lines)) {
      const document::Translation t =
          document::translate(command, *program, document::MissingName::Refuse);
      ASSERT_TRUE(t.action.has_value());
      const ui::Outcome outcome = session->perform(*t.action);
      ASSERT_TRUE(outcome.accepted) << outcome.refusal;
    }
    settle();
  }
  // The enterprise of a scenario, saved as a document, then opened after "Новый": its
  // payment window on show as the user left it.
  std::filesystem::path openEnterprise(const char* scenario, std::string_view until,
                                       const std::string& more = "") {
    run(scenarioLines(scenario, until) + more);
    const std::filesystem::path file = home / (std::string(scenario) + ".ecofee");
    EXPECT_TRUE(session->saveAs(file).ok);
    EXPECT_TRUE(session->newDocument().ok);
    settle();
    const document::Session::Result opened = session->open(file);
    EXPECT_TRUE(opened.ok) << opened.message;
    settle();
    return file;
  }
  void showWindow() {
    documents->feeStructureAction().trigger();
    waitShown(window());
    settle();
  }
  // The structure as the live payment window would charge it now.
  payment::FeeStructure expected() const {
    const payment::TForm4& form4 = program->form4;
    return payment::feeStructure(form4.feeLedger());
  }

  // What the window draws and lists is the structure of the live payment window.
  void expectShowsTheLedger() {
    const payment::FeeStructure s = expected();
    const payment::FeeStructure& shown = window().structure();
    ASSERT_EQ(shown.rows.size(), s.rows.size());
    for (std::size_t r = 0; r < s.rows.size(); ++r) EXPECT_EQ(shown.rows[r].label, s.rows[r].label);
    // The bars that the chart's height holds: the largest rows, the rest in "прочие".
    const std::vector<payment::StructureBar> bars =
        payment::largestBars(s.rows, window().barRoom());
    ASSERT_EQ(window().bars().size(), bars.size());
    for (std::size_t b = 0; b < bars.size(); ++b) {
      EXPECT_EQ(window().bars()[b].label, bars[b].label);
    }
    expectBars(window().rowsChart(), bars);
    // The title's total written as the table writes numbers: "1234,13", not grouped.
    EXPECT_EQ(window().rowsChart().chart()->title().toStdString(),
              "Плата по веществам, всего " + payment::numberText(s.total, 2) + " руб");
    expectBars(window().reportsChart(), s.reports);
    QTableWidget& table = window().table();
    ASSERT_EQ(table.rowCount(), static_cast<int>(s.rows.size()));
    double shares = 0;
    const int shareColumn = table.columnCount() - 1;
    for (int r = 0; r < table.rowCount(); ++r) {
      const QString share = table.item(r, shareColumn)->text();
      EXPECT_FALSE(share.contains(QLatin1Char('.'))) << share.toStdString();
      shares += QString(share).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    if (table.rowCount() > 0) {
      EXPECT_NEAR(shares, 100, 0.005 * table.rowCount());
    }
  }
  // Each bar's segments are its tiers, the first bar on top.
  static void expectBars(QChartView& view, const std::vector<payment::StructureBar>& bars) {
    const QList<QAbstractSeries*> all = view.chart()->series();
    ASSERT_EQ(all.size(), 1);
    const QList<QBarSet*> sets = static_cast<QAbstractBarSeries*>(all.front())->barSets();
    ASSERT_EQ(sets.size(), static_cast<qsizetype>(payment::kTierCount));
    for (std::size_t b = 0; b < bars.size(); ++b) {
      const auto at = static_cast<qsizetype>(bars.size() - 1 - b);
      for (std::size_t t = 0; t < payment::kTierCount; ++t) {
        ASSERT_EQ(sets[static_cast<qsizetype>(t)]->count(), static_cast<qsizetype>(bars.size()));
        EXPECT_EQ(sets[static_cast<qsizetype>(t)]->at(at), bars[b].tiers[t]) << bars[b].label;
      }
    }
  }
  void clickRow(int row) {
    QTableWidget& table = window().table();
    table.scrollToItem(table.item(row, 1));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualItemRect(table.item(row, 1)).center());
    settle();
  }
};

// The whole road of the shipped rates: a coal boiler, waste water, kerosene under control.
constexpr const char* kReportRun = "report_run.script";
constexpr std::string_view kBeforePayment = "dialog ok .";

TEST_F(FeeStructureTest, IsAnItemOfTheFileMenuWithItsShortcutAndAButtonAfterTheReports) {
  QAction& item = documents->feeStructureAction();
  EXPECT_EQ(item.text(), "Ст&руктура платы");
  EXPECT_EQ(item.shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  const QList<QAction*> items = qobject_cast<QMenu*>(item.parent())->actions();
  const qsizetype at = items.indexOf(&item);
  ASSERT_GT(at, 0);
  ASSERT_LT(at + 2, items.size());
  EXPECT_EQ(items[at + 1], &documents->comparison().item()) << "\"Сравнить с…\" after it";
  EXPECT_TRUE(items[at + 2]->isSeparator()) << "the last of the enterprise's items";
  EXPECT_LT(items.indexOf(&documents->action(gui::Command::SaveAs)), at);

  EXPECT_FALSE(window().isVisible());
  QTest::keyClick(main->window(), Qt::Key_T, Qt::ControlModifier);
  settle();
  EXPECT_TRUE(window().isVisible()) << "the shortcut is taken by nothing else";
  window().close();

  QPushButton& button = documents->mainWindow().feeStructure();
  EXPECT_FALSE(button.isVisibleTo(&documents->mainWindow()));
  program->app.reportPages(ui::PagesReport{});
  EXPECT_TRUE(button.isVisibleTo(&documents->mainWindow()));
  EXPECT_EQ(button.text(), "Структура платы");
  click(&button);
  settle();
  EXPECT_TRUE(window().isVisible());
}

TEST_F(FeeStructureTest, DrawsTheLedgerAndLeadsBackToEachGridRow) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  ASSERT_FALSE(window().structure().rows.empty());
  expectShowsTheLedger();
  // Screen readers name the charts by their titles, and the table.
  EXPECT_EQ(window().rowsChart().accessibleName(), window().rowsChart().chart()->title());
  EXPECT_EQ(window().reportsChart().accessibleName(), "Плата по отчетам");
  EXPECT_EQ(window().table().accessibleName(), "Плата по строкам отчетов");

  // The substances without a rate: one line that counts them; their list opens over the
  // window from its button, whole, and Escape closes it. At the window's least size the
  // parts keep their room.
  const std::vector<std::string> unrated = window().structure().unrated;
  ASSERT_FALSE(unrated.empty());
  EXPECT_TRUE(window().unratedLine().isVisible());
  EXPECT_EQ(window().unratedLine().text(), QStringLiteral("Без ставки: %1").arg(unrated.size()));
  EXPECT_FALSE(window().unrated().isVisible());
  window().resize(window().minimumSize());
  settle();
  const QSize least = window().size();
  const int tableHeight = window().table().height();
  click(&window().unratedButton());
  settle();
  ASSERT_TRUE(window().unrated().isVisible());
  EXPECT_EQ(window().unrated().text().split(QLatin1Char('\n')).size(),
            static_cast<qsizetype>(unrated.size()));
  QWidget* list = window().unrated().window();
  EXPECT_NE(list, &window());
  EXPECT_TRUE(window().geometry().contains(list->geometry()));
  EXPECT_EQ(window().size(), least);
  EXPECT_EQ(window().table().height(), tableHeight);
  QTest::keyClick(list, Qt::Key_Escape);
  settle();
  EXPECT_FALSE(window().unrated().isVisible());
  EXPECT_TRUE(window().unratedLine().isVisible());

  auto* tabs = payment->find<QTabWidget>("PageControl1");
  ASSERT_NE(tabs, nullptr);
  const std::vector<payment::StructureRow> rows = window().structure().rows;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r].label);
    const int tabBefore = tabs->currentIndex();
    clickRow(static_cast<int>(r));
    EXPECT_EQ(window().table().currentRow(), static_cast<int>(r));
    EXPECT_TRUE(window().note().text().isEmpty()) << window().note().text().toStdString();
    const payment::GridSpot spot = payment::spotOf(program->form4, rows[r].grid);
    if (rows[r].gridRow < 0) {
      EXPECT_EQ(tabs->currentIndex(), tabBefore) << "a fuel has no grid";
      continue;
    }
    EXPECT_EQ(tabs->currentIndex(), spot.tab);
    auto* grid = qobject_cast<QTableWidget*>(payment->widgetOf(*spot.grid));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->currentRow(), rows[r].gridRow);
    EXPECT_EQ(grid->item(rows[r].gridRow, 0)->text().toStdString(), rows[r].substance);
  }
  // The pick of a tab is the user's navigation: in the journal, no step of the document.
  EXPECT_FALSE(session->changed());

  // A click on a bar: the chart's bars run upwards, the largest on top.
  auto* bars = static_cast<QAbstractBarSeries*>(window().rowsChart().chart()->series().front());
  const auto count = static_cast<int>(window().bars().size());
  emit bars->clicked(count - 1, bars->barSets().front());
  settle();
  EXPECT_EQ(window().table().currentRow(), 0);
  const payment::GridSpot top = payment::spotOf(program->form4, rows.front().grid);
  if (rows.front().gridRow >= 0) {
    EXPECT_EQ(tabs->currentIndex(), top.tab);
  }

  // The payment window closed: the click shows it again, as the user's navigation, and
  // finds the row in the grids listed anew.
  ASSERT_TRUE(
      session->perform(ui::Action{.kind = ui::ActionKind::Close, .form = &program->form4.form})
          .accepted);
  settle();
  ASSERT_FALSE(payment->isVisible());
  ASSERT_GE(rows.front().gridRow, 0);
  clickRow(0);
  EXPECT_TRUE(payment->isVisible());
  EXPECT_TRUE(window().note().text().isEmpty()) << window().note().text().toStdString();
  EXPECT_EQ(tabs->currentIndex(), top.tab);
  auto* grid = qobject_cast<QTableWidget*>(payment->widgetOf(*top.grid));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->currentRow(), rows.front().gridRow);
  EXPECT_FALSE(session->changed());
  const std::string journal = session->journal().text();
  EXPECT_TRUE(journal.ends_with(
      "close Form4\nactivate Form4\nselect Form4.PageControl1 \"" +
      program->form4.PageControl1.pages()[static_cast<std::size_t>(top.tab)]->text() + "\"\n"))
      << journal;
}

TEST_F(FeeStructureTest, EscapeClosesItWithNoLineInTheDocument) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  const std::size_t lines = session->journal().entries().size();
  window().activateWindow();
  window().table().setFocus(Qt::OtherFocusReason);
  settle();
  QTest::keyClick(&window().table(), Qt::Key_Escape);
  settle();
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(session->journal().entries().size(), lines);
}

TEST_F(FeeStructureTest, IsComputedAgainAfterAChangeAnUndoAnOpenAndNew) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  const double before = window().structure().total;
  ASSERT_GT(before, 0);
  // A limit typed in the payment window.
  ASSERT_TRUE(
      session
          ->perform(ui::Action{.kind = ui::ActionKind::Click, .target = &program->form4.CheckBox8})
          .accepted);
  settle();
  EXPECT_NE(window().structure().total, before);
  expectShowsTheLedger();

  documents->action(gui::Command::Undo).trigger();
  settle();
  EXPECT_EQ(window().structure().total, before);
  expectShowsTheLedger();

  documents->action(gui::Command::New).trigger();
  settle();
  EXPECT_TRUE(window().isVisible()) << "open with the program";
  EXPECT_TRUE(window().structure().rows.empty());
  expectShowsTheLedger();

  // Another enterprise: the boiler alone.
  openEnterprise(kReportRun, "select ComboBox10 \"Сброс на рельеф\"", "click BitBtn1\n");
  EXPECT_TRUE(window().isVisible());
  EXPECT_FALSE(window().structure().rows.empty());
  EXPECT_NE(window().structure().total, before);
  expectShowsTheLedger();
}

// A coefficient so large that the fee overflows: the window says so in its note, at each
// recomputation, and the program goes on; its recovery journal is a running program's,
// gone when it ends.
TEST_F(FeeStructureTest, SurvivesAnOverflowWithItsNote) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  ASSERT_FALSE(window().structure().rows.empty());
  const auto type = [this](const char* text) {
    ASSERT_TRUE(
        session
            ->perform(ui::Action{
                .kind = ui::ActionKind::Type, .target = &program->form4.Edit5, .text = text})
            .accepted);
    settle();
  };
  type("1e300");
  EXPECT_EQ(window().note().text(), "Ошибка вычисления: переполнение.");
  EXPECT_TRUE(window().note().isVisible());
  EXPECT_TRUE(window().structure().rows.empty());
  // The one journal of the running program, which holds the coefficient as typed.
  std::vector<std::filesystem::path> journals;
  for (const auto& item : std::filesystem::directory_iterator(state / "ecofee")) {
    if (item.path().extension() == ".ecofee") journals.push_back(item.path());
  }
  ASSERT_EQ(journals.size(), 1u);
  const std::filesystem::path journal = journals.front();
  std::ifstream in(journal);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("type Form4.Edit5 1e300\n"), std::string::npos) << text;
  type("1");
  EXPECT_FALSE(window().note().isVisible());
  expectShowsTheLedger();
  documents.reset();
  session.reset();
  EXPECT_FALSE(std::filesystem::exists(journal));
}

// The user drags the handles between the charts and the table: each part above a handle
// gains what the one below it gives.
TEST_F(FeeStructureTest, ItsSplittersMove) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  window().resize(1200, 1000);
  settle();
  QSplitter& parts = window().parts();
  const auto drag = [&parts](int handle, int by) {
    QWidget* grip = parts.handle(handle);
    const QPoint from = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, from);
    // One move: the handle moves under the pointer, and its coordinates with it.
    QTest::mouseMove(grip, from + QPoint(0, by));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, from + QPoint(0, by));
    settle();
  };
  const QList<int> before = parts.sizes();
  drag(1, 30);  // the chart of rows taller, the chart of reports lower
  const QList<int> after = parts.sizes();
  EXPECT_EQ(after[0], before[0] + 30);
  EXPECT_EQ(after[1], before[1] - 30);
  drag(2, -30);  // the table taller
  EXPECT_EQ(parts.sizes()[1], after[1] - 30);
  EXPECT_EQ(parts.sizes()[2], after[2] + 30);
}

// Readable as it is drawn, at its default size and at the least (the twice-size run
// too): no text of a chart cut short or over another, as many bars as their names hold
// on one line each, the whole window grabbed to a picture.
TEST_F(FeeStructureTest, LooksWhole) {
  openEnterprise(kReportRun, kBeforePayment);
  showWindow();
  const bool dense = window().devicePixelRatioF() > 1;
  for (const auto& [size, name] : {std::pair{QSize(1200, 1000), ""}, {QSize(), ".least"}}) {
    window().resize(size.isValid() ? size : window().minimumSize());
    settle();
    SCOPED_TRACE(std::to_string(window().width()) + "×" + std::to_string(window().height()));
    for (QChartView* view : {&window().rowsChart(), &window().reportsChart()}) {
      for (const std::string& fault : auditChart(*view)) ADD_FAILURE() << fault;
    }
    // The whole table of the run on show, with room for eight rows at the least.
    QTableWidget& table = window().table();
    EXPECT_GE(table.viewport()->height(), 8 * table.rowHeight(0));
    // At 1200 px every column in sight: the names give way to the numbers.
    if (window().width() >= 1200) {
      EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    }
    const std::filesystem::path file =
        grabFolder() / (std::string("FeeStructure") + name + (dense ? ".2x" : "") + ".png");
    EXPECT_TRUE(window().grab().save(QString::fromStdString(file.string())));
  }
}

}  // namespace
}  // namespace gui_test
