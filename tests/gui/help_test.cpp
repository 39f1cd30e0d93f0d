// The manual on the desktop: F1 in each window, and in a group of the main window, opens
// the help window at that window's or group's section; the help window's contents, back,
// forward and find; "Открыть пример" opens a copy of the sample enterprise with no box,
// which gives the totals of the scenario kept beside it and asks for a name to save.
#include "app/Help.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>
#include <map>
#include <sstream>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

class HelpTest : public ProgramFixture {
 protected:
  void SetUp() override {
    prepare();
    // The manual beside the program, as the build puts it.
    std::filesystem::copy(ECOFEE_MANUAL_DIR, folder / "manual",
                          std::filesystem::copy_options::recursive);
    launch();
  }
  gui::HelpWindow* help() const { return documents->manual().window(); }
  // F1 pressed in the widget, which has the focus.
  void pressF1(QWidget* widget) {
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(widget, Qt::Key_F1);
    settle();
  }
  // The help window is on show at the section of that anchor, which the page has.
  void expectSection(const std::string& topic) {
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->topic().toStdString(), topic);
    EXPECT_FALSE(help()->browser().toHtml().isEmpty());
    const QString html = QString::fromUtf8(readAll(folder / "manual" / "index.html"));
    EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(QString::fromStdString(topic))))
        << topic;
  }
  static std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void calculate() {
    click(at("BitBtn1"));
    settle();
  }
};

TEST_F(HelpTest, F1InTheMainWindowOutsideAGroupOpensItsSection) {
  pressF1(at("ComboBox10"));
  expectSection("main");
}

TEST_F(HelpTest, F1InThePaymentWindowOpensItsSection) {
  calculate();
  pressF1(payment->widgetOf("StringGrid3"));
  expectSection("payment");
}

TEST_F(HelpTest, F1InTheReportFolderDialogOpensItsSectionAboveTheDialog) {
  calculate();
  bool pressed = false;
  watch.expectDialog([&](gui::FormView& dialog) {
    pressF1(dialog.widgetOf("DirectoryListBox1"));
    expectSection("report-folder");
    // The dialog keeps the rest of the program from the user; the help window is its.
    EXPECT_TRUE(help()->isWindow());
    EXPECT_EQ(help()->parentWidget(), &dialog);
    pressed = true;
    click(dialog.widgetOf("OKBtn"));
  });
  click(payment->widgetOf("BitBtn1"));
  settle();
  EXPECT_TRUE(pressed);
}

// A group with the focus: its own section, named by its roster id.
struct GroupCase {
  const char* name;
  const char* medium;
  const char* item;  // of the medium's list; "" for a medium with one group
  const char* control;
  app::ModuleId module;
};

void PrintTo(const GroupCase& c, std::ostream* out) {
  *out << c.name;
}

class GroupHelp : public HelpTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupHelp, F1InAGroupOpensTheGroupsSection) {
  const GroupCase& c = GetParam();
  choose("ComboBox10", QString::fromUtf8(c.medium));
  if (*c.item != '\0')
    choose(std::string(c.medium) == "Воздух" ? "ListBox1" : "ListBox2", QString::fromUtf8(c.item));
  pressF1(at(c.control));
  expectSection(std::string(app::helpTopicOf(c.module)));
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupHelp,
                         ::testing::Values(GroupCase{"Heating", "Воздух", "Отопление", "CheckBox6",
                                                     app::ModuleId::Toplivo},
                                           GroupCase{"WasteByActivity", "Отходы",
                                                     "Вид деятельности", "CheckBox15",
                                                     app::ModuleId::TBOVid},
                                           GroupCase{"MobileSources", "Передвижные источники", "",
                                                     "CheckBox22", app::ModuleId::Avto}),
                         [](const auto& info) { return std::string(info.param.name); });

// Escape closes the help window, from its find field too, as a viewer's window; the
// document does not hear of it.
TEST_F(HelpTest, EscapeClosesTheHelpWindow) {
  for (const bool inFind : {false, true}) {
    SCOPED_TRACE(inFind ? "find field" : "page");
    documents->action(gui::Command::Manual).trigger();
    settle();
    ASSERT_NE(help(), nullptr);
    ASSERT_TRUE(help()->isVisible());
    const std::size_t lines = session->journal().entries().size();
    QWidget* where = inFind ? static_cast<QWidget*>(&help()->findField()) : &help()->browser();
    help()->activateWindow();
    where->setFocus(Qt::OtherFocusReason);
    settle();
    QTest::keyClick(where, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(help()->isVisible());
    EXPECT_EQ(session->journal().entries().size(), lines);
  }
}

TEST_F(HelpTest, TheHelpWindowGoesBackForwardThroughItsContentsAndFinds) {
  documents->action(gui::Command::Manual).trigger();
  settle();
  ASSERT_NE(help(), nullptr);
  gui::HelpWindow& window = *help();
  // The contents: the page's chapters, the groups below theirs.
  ASSERT_GT(window.contents().topLevelItemCount(), 5);
  QTreeWidgetItem* payment = nullptr;
  for (int i = 0; i < window.contents().topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = window.contents().topLevelItem(i);
    if (item->data(0, Qt::UserRole).toString() == "payment") payment = item;
  }
  ASSERT_NE(payment, nullptr);
  const QString first = window.topic();
  emit window.contents().itemActivated(payment, 0);
  settle();
  EXPECT_EQ(window.topic(), "payment");
  ASSERT_TRUE(window.backAction().isEnabled());
  window.backAction().trigger();
  EXPECT_EQ(window.topic(), first);
  ASSERT_TRUE(window.forwardAction().isEnabled());
  window.forwardAction().trigger();
  EXPECT_EQ(window.topic(), "payment");
  EXPECT_EQ(window.contents().currentItem(), payment);

  window.findField().setText(QStringLiteral("Курортная зона"));
  EXPECT_TRUE(window.findNext());
  EXPECT_EQ(window.browser().textCursor().selectedText(), QStringLiteral("Курортная зона"));
  window.findField().setText(QStringLiteral("нет такого текста в руководстве"));
  EXPECT_FALSE(window.findNext());
}

// The totals that a scenario's output lists, by their name and index.
std::map<std::pair<std::string, int>, double> totalsOf(const std::string& output) {
  std::map<std::pair<std::string, int>, double> totals;
  std::istringstream lines(output);
  std::string name;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Totals.", 0) != 0) continue;
    std::istringstream words(line);
    int index = 0;
    std::string value;
    words >> name >> index >> value;
    totals[{name, index}] = std::stod(value);
  }
  return totals;
}

TEST_F(HelpTest, TheSampleOpensAsACopyWithNoBoxAndTheTotalsOfItsScenario) {
  documents->action(gui::Command::Sample).trigger();
  settle();
  EXPECT_TRUE(watch.boxes().empty());
  EXPECT_EQ(documents->mainWindow().windowTitle().section(" — ", 0, 0),
            QString::fromUtf8(app::kSampleName.data()));
  EXPECT_FALSE(session->hasFile());
  EXPECT_FALSE(session->changed());
  EXPECT_TRUE(documents->recentActions().empty());

  const core::Totals& t = program->totals;
  const std::pair<const char*, const core::SubstanceVector*> vectors[] = {
      {"Totals.Main", &t.Main},
      {"Totals.Runoff", &t.Runoff},
      {"Totals.WasteHalf1", &t.WasteHalf1},
      {"Totals.WasteHalf2", &t.WasteHalf2}};
  const auto expected = totalsOf(readAll(ECOFEE_SAMPLE_EXPECTED));
  ASSERT_FALSE(expected.empty());
  std::size_t nonZero = 0;
  for (const auto& [name, vector] : vectors) {
    for (int i = 0; i < static_cast<int>(vector->size()); ++i) {
      const double value = (*vector)[static_cast<std::size_t>(i)];
      if (value == 0) continue;
      ++nonZero;
      const auto found = expected.find({name, i});
      ASSERT_NE(found, expected.end()) << name << " " << i;
      EXPECT_DOUBLE_EQ(value, found->second) << name << " " << i;
    }
  }
  EXPECT_EQ(nonZero, expected.size());

  // Saving asks for a name; the sample itself is never written.
  const std::string before = readAll(folder / "manual" / app::kSampleFile);
  const std::filesystem::path mine = home / "mine.ecofee";
  watch.expectFile(mine);
  documents->action(gui::Command::Save).trigger();
  settle();
  EXPECT_TRUE(std::filesystem::exists(mine));
  EXPECT_EQ(readAll(folder / "manual" / app::kSampleFile), before);
}

TEST_F(HelpTest, AMissingManualIsSaidInTheErrorBox) {
  std::filesystem::remove_all(folder / "manual");
  const std::string page =
      ((folder / ".." / ".." / "share" / "ecofee" / "manual").lexically_normal() / "index.html")
          .string();
  expectedBoxes = {"Не удалось открыть руководство «" + page + "»"};
  documents->action(gui::Command::Manual).trigger();
  settle();
}

}  // namespace
}  // namespace gui_test
