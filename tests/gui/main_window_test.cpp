// The main window of the program as the user sees it and works in it.
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ProgramFixture.h"
#include "core/Messages.h"

namespace gui_test {
namespace {

using MainWindowTest = ProgramFixture;

QColor rgb(int r, int g, int b) {
  return QColor(r, g, b);
}

TEST_F(MainWindowTest, LooksAsDesigned) {
  EXPECT_EQ(main->window()->windowTitle(), "Новое предприятие — ООО \"Зотрил\" --- расчет платы");
  EXPECT_EQ(main->size(), QSize(784, 520));
  EXPECT_EQ(main->window()->minimumSize(), main->window()->maximumSize());
  EXPECT_EQ(main->palette().color(QPalette::Window), rgb(192, 220, 192));
  EXPECT_EQ(at("GroupBox5")->palette().color(QPalette::Window), rgb(166, 202, 240));
  EXPECT_TRUE(at("GroupBox5")->autoFillBackground());
  auto* purpose = qobject_cast<QLabel*>(at("Label66"));
  EXPECT_TRUE(purpose->wordWrap());
  EXPECT_TRUE(purpose->text().startsWith("Программа для рассчета"));

  const QWidget* run = at("BitBtn1");
  EXPECT_EQ(QFontInfo(run->font()).family(), "Liberation Serif");
  EXPECT_EQ(run->font().pixelSize(), 24);
  EXPECT_TRUE(run->font().bold());
  EXPECT_EQ(run->palette().color(QPalette::Active, QPalette::ButtonText), rgb(128, 0, 0));
  const QWidget* reset = at("BitBtn2");
  EXPECT_TRUE(reset->font().bold());
  EXPECT_EQ(reset->palette().color(QPalette::Active, QPalette::ButtonText), rgb(0, 128, 0));
  EXPECT_FALSE(reset->isEnabled());
  // The window font is the installed sans-serif, with Cyrillic glyphs.
  EXPECT_EQ(QFontInfo(at("ListBox1")->font()).family(), "DejaVu Sans");
  EXPECT_EQ(QFontInfo(at("Label66")->font()).pixelSize(), 16);
  // The source lists are smaller, so that their longest names fit the left column.
  EXPECT_EQ(QFontInfo(at("ListBox1")->font()).pixelSize(), 12);
  EXPECT_TRUE(QFontMetrics(run->font()).inFontUcs4(U'Р'));
  EXPECT_TRUE(QFontMetrics(at("ListBox1")->font()).inFontUcs4(U'Ж'));

  EXPECT_TRUE(at("ListBox1")->isVisible());
  EXPECT_FALSE(at("ListBox2")->isVisible());
  EXPECT_EQ(qobject_cast<QComboBox*>(at("ComboBox10"))->currentText(), "Воздух");
}

// Qt's own texts are Russian: the edit menu, the buttons of boxes and dialogs.
TEST_F(MainWindowTest, QtsOwnTextsAreRussian) {
  auto* edit = qobject_cast<QLineEdit*>(at("Edit2"));
  const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts.push_back(action->text().remove('&').section('\t', 0, 0));
  }
  EXPECT_EQ(texts.value(0), "Отменить действие") << texts.join(", ").toStdString();
  EXPECT_TRUE(texts.contains("Вставить")) << texts.join(", ").toStdString();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
}

// The group boxes of Panel1 that the user sees.
std::vector<std::string> shownGroups(const gui::FormView& view, const ui::Control& panel) {
  std::vector<std::string> shown;
  for (const ui::Control* c : panel.children()) {
    if (view.widgetOf(*c)->isVisible()) shown.push_back(c->name());
  }
  return shown;
}

TEST_F(MainWindowTest, TheMediumAndTheSourceShowOneGroupAtATime) {
  const ui::Control& panel = program->form1.Panel1;
  using Names = std::vector<std::string>;
  EXPECT_EQ(shownGroups(*main, panel), Names{});
  choose("ListBox1", "Отопление");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox2"});
  choose("ListBox1", "Хлеб");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox1"});
  choose("ComboBox10", "Отходы");
  EXPECT_FALSE(at("ListBox1")->isVisible());
  EXPECT_TRUE(at("ListBox2")->isVisible());
  choose("ListBox2", "Отопление");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox20"});
  choose("ComboBox10", "Передвижные источники");
  EXPECT_FALSE(at("ListBox2")->isVisible());
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox22"});
  choose("ComboBox10", "Воздух");
  EXPECT_EQ(shownGroups(*main, panel), Names{"GroupBox1"});  // the choice kept in ListBox1
}

TEST_F(MainWindowTest, ResetFollowsTheSwitches) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  EXPECT_TRUE(program->form1.groups.toplivo.CheckBox6.checked());
  EXPECT_TRUE(at("BitBtn2")->isEnabled());
  click(at("BitBtn2"));
  EXPECT_FALSE(qobject_cast<QCheckBox*>(at("CheckBox6"))->isChecked());
  EXPECT_FALSE(at("BitBtn2")->isEnabled());
  EXPECT_EQ(program->form1.SwitchedOnCount(), 0);
}

// A heating entry as the user makes it: the group switched on, the boiler and fuel
// picked, the amount typed, "Добавить" from the group's popup menu.
class HeatingEntry : public MainWindowTest {
 protected:
  void enter(const QString& amount) {
    choose("ListBox1", "Отопление");
    click(at("CheckBox6"));
    choose("ComboBox1", "ВОДОГРЕЙНЫЙ");
    choose("ComboBox5", "УГОЛЬ");
    EXPECT_TRUE(at("Edit2")->isEnabled());
    typeInto(at("Edit2"), amount);
    rightClick(at("GroupBox2"));
    EXPECT_TRUE(chooseFromPopup("Добавить"));
  }
  QString log() const { return main->find<QPlainTextEdit>("Memo5")->toPlainText(); }
};

TEST_F(HeatingEntry, IsLoggedAndCountedByTheRun) {
  enter("100");
  EXPECT_TRUE(at("Memo5")->isVisible());
  EXPECT_EQ(
      log().split('\n').mid(0, 3),
      QStringList({"Добавленно:", "==============1==============", "Тип котла: ВОДОГРЕЙНЫЙ"}));
  EXPECT_TRUE(log().contains("Количество: 100 "));
  click(at("BitBtn1"));
  settle();
  EXPECT_GT(program->totals.Main[0], 0.0);
  EXPECT_TRUE(payment->isVisible());
  EXPECT_EQ(program->app.activeForm(), &program->form4.form);
  // Beside the limits, the mass that the air report charges: read, right-aligned, not typed.
  auto* air = payment->find<QTableWidget>("StringGrid1");
  const QTableWidgetItem* mass = air->item(0, 3);
  ASSERT_NE(mass, nullptr);
  EXPECT_EQ(mass->text().toStdString(), program->form4.StringGrid1.cell(3, 0));
  EXPECT_TRUE(mass->text().contains(','));
  EXPECT_FALSE(mass->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(air->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
  EXPECT_TRUE(mass->textAlignment() & Qt::AlignRight);
}

TEST_F(HeatingEntry, ABadNumberGivesTheErrorBoxAndAddsNothing) {
  enter("сто");
  expectedBoxes = {core::messages::notANumber("сто")};
  EXPECT_EQ(watch.texts(), expectedBoxes);
  EXPECT_FALSE(at("Memo5")->isVisible());
  EXPECT_EQ(log(), "Добавленно:");
  EXPECT_EQ(program->form1.modules().toplivo->entries.AddedCount(), 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(at("Edit2"))->text(), "сто");  // left for correction
}

TEST_F(MainWindowTest, ThePaymentWindowEmptiesItsChoicesEachTimeTheUserReturnsToIt) {
  click(at("BitBtn1"));
  settle();
  ASSERT_TRUE(payment->isVisible());
  auto* resort = payment->find<QCheckBox>("CheckBox8");
  click(resort);
  EXPECT_TRUE(program->form4.CheckBox8.checked());
  main->activateWindow();
  settle();
  EXPECT_EQ(program->app.activeForm(), &program->form1.form);
  EXPECT_TRUE(program->form4.CheckBox8.checked());
  payment->activateWindow();
  settle();
  EXPECT_EQ(program->app.activeForm(), &program->form4.form);
  EXPECT_FALSE(program->form4.CheckBox8.checked());
  EXPECT_FALSE(resort->isChecked());
}

// Each half of a half-year header and each limit or amount column: the text begins over
// the column it names, and the limit columns hold "0,000001" whole.
TEST_F(MainWindowTest, ThePaymentHeadersStandOverTheirOwnColumns) {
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
class WrittenPages : public MainWindowTest {
 protected:
  void runReports() {
    click(at("BitBtn1"));
    settle();
    ASSERT_TRUE(payment->isVisible());
    watch.expectDialog([](gui::FormView& dialog) { click(dialog.widgetOf("OKBtn")); });
    click(payment->widgetOf("BitBtn1"));
    settle();
  }
  QString folderText() const { return QString::fromStdString(folder.string() + "/"); }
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
