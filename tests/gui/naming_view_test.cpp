// What the desktop tells about its controls: every input control's name for a screen
// reader, the hints, the texts of "Отменить" and "Повторить", the menus' access keys and
// the box "О программе".
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>
#include <map>
#include <set>

#include "ProgramFixture.h"
#include "ecofee/Version.h"
#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "payment/RateFile.h"
#include "ui/Naming.h"

namespace gui_test {
namespace {

using NamingView = ProgramFixture;

// Sorts the roles that walk must find a name for. Labels, buttons, tabs and plain containers fall
// to the default, so they may stay nameless without failing the test.
bool isInputRole(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::SpinBox:
    case QAccessible::Tree:
      return true;
    default:
      return false;
  }
}

// The input controls under the interface that have no name, and how many there are.
void walk(QAccessibleInterface* node, std::vector<std::string>& unnamed, int& inputs) {
  // An interface can be missing for a window or a child. Such a branch adds nothing to the counts,
  // and a window where nothing was reached fails on its zero inputs instead of passing unseen.
  if (node == nullptr) return;
  // A read-only text field takes no input, so it is neither counted nor reported, though its
  // children are still visited.
  const bool readOnly = node->role() == QAccessible::EditableText && node->state().readOnly;
  if (isInputRole(node->role()) && !readOnly) {
    ++inputs;
    if (node->text(QAccessible::Name).isEmpty()) {
      QObject* object = node->object();
      // The object name and class are what a failure prints to find the control. An interface need
      // not have a QObject behind it, hence the "?".
      unnamed.push_back(object != nullptr ? object->objectName().toStdString() + " " +
                                                object->metaObject()->className()
                                          : std::string("?"));
    }
  }
  // The items of a list, grid or combo box are its contents, named by their text.
  if (node->role() == QAccessible::List || node->role() == QAccessible::Table ||
      node->role() == QAccessible::ComboBox || node->role() == QAccessible::Tree) {
    // The return comes after the check above, so the container itself still needs a name while its
    // cells and items are not counted as inputs.
    return;
  }
  // Depth first, with the same list and counter handed down, so the totals cover the whole window.
  for (int i = 0; i < node->childCount(); ++i) walk(node->child(i), unnamed, inputs);
}

TEST_F(NamingView, EveryInputControlOfEveryWindowHasAnAccessibleName) {
  int windows = 0;
  for (ui::Form* form : program->app.forms()) {
    // A window not shown yet is made as its view is asked for.
    gui::FormView* view = desktop->view(*form);
    ASSERT_NE(view, nullptr) << form->name();
    QWidget* window = view->window();
    std::vector<std::string> unnamed;
    int inputs = 0;
    walk(QAccessible::queryAccessibleInterface(window), unnamed, inputs);
    EXPECT_GT(inputs, 0) << form->name();
    EXPECT_TRUE(unnamed.empty()) << form->name() << ": " << unnamed.size() << " unnamed, "
                                 << unnamed.front();
    ++windows;
  }
  EXPECT_EQ(windows, 5);  // the main window, the payment window, three dialogs
  EXPECT_EQ(at("Edit2")->accessibleName(), "Количество");
  EXPECT_EQ(at("GroupBox20")->accessibleName(), "Отопление — отходы");
  EXPECT_EQ(payment->widgetOf("Edit3")->accessibleName(), "Коэффициент экоситуации — вода");
  EXPECT_EQ(desktop->view(program->tsave.form)->widgetOf("DirectoryListBox1")->accessibleName(),
            "Папка");
}

// The labels that a screen reader gives the widget through the labelled-by relation (Qt
// adds the titled group box around it as well: not a label of its own).
QStringList labelsOf(QWidget* widget) {
  QStringList texts;
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
  if (node == nullptr) return texts;
  for (const auto& [other, relation] : node->relations(QAccessible::Label)) {
    if (qobject_cast<QLabel*>(other->object()) != nullptr) texts << other->text(QAccessible::Name);
  }
  return texts;
}

// The widgets that the label's relations say it labels.
std::vector<QObject*> labelledBy(QWidget* label) {
  std::vector<QObject*> objects;
  QAccessibleInterface* node = QAccessible::queryAccessibleInterface(label);
  if (node == nullptr) return objects;
  for (const auto& [other, relation] : node->relations(QAccessible::Labelled)) {
    objects.push_back(other->object());
  }
  return objects;
}

bool typedOrPicked(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// Through QAccessible as a screen reader asks: every edit and combo box with a label is
// labelled by it, in every group of the main window and in every dialog; the controls
// without a label of their own (grids, lists, check boxes, buttons, logs) by their name.
TEST_F(NamingView, EveryLabelledInputIsLabelledByItsLabelAndTheRestByTheirNames) {
  for (ui::Form* form : program->app.forms()) {
    gui::FormView* view = desktop->view(*form);
    ASSERT_NE(view, nullptr) << form->name();
    for (const auto& c : form->controls()) {
      QWidget* widget = view->widgetOf(*c);
      if (widget == nullptr || c->kind() == ui::Kind::Label) continue;
      const std::string where = form->name() + "." + c->name();
      const ui::Label* label = ui::labelOf(*c);
      if (typedOrPicked(widget) && label != nullptr) {
        EXPECT_EQ(labelsOf(widget), QStringList{gui::toQt(label->text())}) << where;
        EXPECT_EQ(labelledBy(view->widgetOf(*label)), std::vector<QObject*>{widget}) << where;
      } else {
        EXPECT_TRUE(labelsOf(widget).isEmpty()) << where;
      }
      if (ui::isInput(c->kind()) || c->kind() == ui::Kind::Memo || c->kind() == ui::Kind::Button) {
        EXPECT_EQ(widget->accessibleName(), gui::toQt(ui::nameOf(*c))) << where;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << where;
      }
    }
  }
  // A combo box is read with its label, not only by its chosen item.
  EXPECT_EQ(labelsOf(at("ComboBox23")), QStringList{"Вид топлива:"});
  EXPECT_EQ(at("Memo15")->accessibleName(), "Журнал");
}

TEST_F(NamingView, ANameFollowsTheLabelWhoseCaptionChanges) {
  const ui::Control& label = *program->form1.form.find("Label51");
  const ui::Control& edit = *program->form1.form.find("Edit19");
  const_cast<ui::Control&>(label).setText("Масса отходов за год:");
  settle();
  // The colon that ends the caption is not part of the name.
  EXPECT_EQ(at(edit.name())->accessibleName(), "Масса отходов за год");
}

TEST_F(NamingView, TheViewShowsTheHintsOfTheDeclarations) {
  EXPECT_EQ(payment->widgetOf("CheckBox2")->toolTip(),
            "Предельно допустимый выброс, т/год. Флажок заполняет столбец нулями");
  EXPECT_EQ(payment->widgetOf("CheckBox8")->toolTip(), gui::toQt(program->form4.CheckBox8.hint()));
  // The text after the check is only printed on failure; the hint's wording is not compared here.
  EXPECT_FALSE(at("CheckBox26")->toolTip().isEmpty()) << "Наличие контроля";
  // The model's cell is filled first, then the view is read: the limit cell beside the name must
  // carry its column's hint.
  program->form4.StringGrid1.setCell(0, 0, "Оксид азота");
  settle();
  auto* grid = payment->find<QTableWidget>("StringGrid1");
  ASSERT_NE(grid->item(0, 1), nullptr);
  EXPECT_EQ(grid->item(0, 1)->toolTip(), "Предельно допустимый выброс, т/год");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "ПДВ");
}

// The step is named by the check box's caption, with the list item chosen at the time in brackets.
// After one undo the name has moved from one action to the other and "Отменить" is bare again.
TEST_F(NamingView, UndoAndRedoNameTheirStep) {
  choose("ListBox1", "Отопление");
  click(at("CheckBox6"));
  settle();
  QAction& undo = documents->action(gui::Command::Undo);
  QAction& redo = documents->action(gui::Command::Redo);
  EXPECT_EQ(undo.text(), "&Отменить «Наличие отопления» (Отопление)");
  EXPECT_EQ(redo.text(), "&Повторить");
  undo.trigger();
  settle();
  EXPECT_EQ(undo.text(), "&Отменить");
  EXPECT_EQ(redo.text(), "&Повторить «Наличие отопления» (Отопление)");
}

// The letter after "&", in lower case; none for a caption without one.
QChar accessKey(const QString& text) {
  // Stopping one short of the end keeps text[i + 1] in range, so a lone "&" at the end counts as
  // no key.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    // A doubled "&" is a literal ampersand and both characters are skipped: "A&&B &C" gives "c",
    // not "&" or "b".
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Maps each letter to the first caption that uses it, so a clash can be reported with both
// captions. Keys are lower case, so "&A" and "&a" clash.
void expectUnique(const QString& where, const QStringList& captions) {
  std::map<QChar, QString> taken;
  for (const QString& caption : captions) {
    const QChar key = accessKey(caption);
    EXPECT_FALSE(key.isNull()) << where.toStdString() << ": " << caption.toStdString();
    // A missing key is already reported; entering it would make a second such caption look like a
    // clash as well.
    if (key.isNull()) continue;
    const auto [at, fresh] = taken.emplace(key, caption);
    EXPECT_TRUE(fresh) << where.toStdString() << ": " << caption.toStdString() << " and "
                       << at->second.toStdString();
  }
}

TEST_F(NamingView, EveryMenuAndItemHasAnAccessKeyOfItsOwn) {
  documents->mainWindow().menuBar();
  QStringList titles;
  for (QAction* entry : desktop->mainWindow()->menuBar()->actions()) {
    QMenu* menu = entry->menu();
    ASSERT_NE(menu, nullptr);
    titles << menu->title();
    QStringList items;
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator()) items << item->text();
    }
    // Letters are compared within one menu only, so two menus may share one; the titles are
    // compared among themselves after the loop.
    expectUnique(menu->title(), items);
  }
  expectUnique("menu bar", titles);
  EXPECT_TRUE(titles.contains("&Справка"));
}

// Checks the table of texts alone, without starting the program. Rows are grouped by menu first,
// since a letter need only be unique among the items of its own menu.
TEST(MenuTexts, EveryItemToComeHasALetterOfItsOwnInItsMenu) {
  std::map<std::string_view, QStringList> menus;
  for (const gui::menu::MenuText& row : gui::menu::kMenuTexts) {
    // The length is passed because a string_view need not end in a zero.
    menus[row.menu] << QString::fromUtf8(row.item.data(), static_cast<qsizetype>(row.item.size()));
  }
  QStringList titles;
  for (const auto& [menu, items] : menus) {
    titles << QString::fromUtf8(menu.data(), static_cast<qsizetype>(menu.size()));
    expectUnique(titles.back(), items);
  }
  expectUnique("menu bar", titles);
}

TEST_F(NamingView, AboutShowsTheVersionAndTheRateFileInUse) {
  documents->help().about().trigger();
  settle();
  QDialog* box = documents->help().aboutBox();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  const QString text = box->findChild<QLabel*>("aboutText")->text();
  // The expected count is read from the same file the box names, so a change of the rates does not
  // break the test.
  const std::size_t records = payment::readRecords((folder / "cena.dat").string()).records.size();
  ASSERT_GT(records, 0u);
  EXPECT_TRUE(text.contains(QStringLiteral("ecofee ") + gui::toQt(std::string(ecofee::kVersion))))
      << text.toStdString();
  EXPECT_TRUE(text.contains("GPL-3.0-or-later"));
  EXPECT_TRUE(text.contains(gui::toQt((folder / "cena.dat").string()) +
                            QStringLiteral(" — записей: %1, изменен ").arg(records)))
      << text.toStdString();
  box->accept();
  settle();
  // Once accepted, the box is no longer handed out, so its earlier pointer is not used past this
  // point.
  EXPECT_EQ(documents->help().aboutBox(), nullptr);
}

TEST_F(NamingView, TheSettingsGoToTheFileTheTextsName) {
  const auto document = folder / "a.ecofee";
  watch.expectFile(document);
  documents->action(gui::Command::SaveAs).trigger();
  settle();
  // What is checked is the settings file under the test's home folder, not the saved document.
  EXPECT_TRUE(std::filesystem::exists(home / "config" / "ecofee" / "ecofee.ini"));
}

// The grids scroll with the wheel and with Page Down, End and Home.
TEST_F(NamingView, AGridScrollsWithTheWheelAndTheKeys) {
  program->form4.PageControl1.setActivePageIndex(0);
  payment->show();
  waitShown(*payment);
  auto* grid = payment->find<QTableWidget>("StringGrid1");
  QScrollBar* bar = grid->verticalScrollBar();
  // With nothing to scroll, the checks below could not tell a working wheel from a dead one.
  ASSERT_GT(bar->maximum(), 0);
  const QPoint middle = grid->viewport()->rect().center();
  // A delta of -120 is one notch towards the user, which scrolls down. The event goes to the
  // viewport, where a scroll area receives its wheel.
  QWheelEvent wheel(middle, grid->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &wheel);
  EXPECT_GT(bar->value(), 0);
  // Back to the top, so that the scrolling seen after Page Down is not left over from the wheel.
  bar->setValue(0);
  grid->setFocus();
  grid->setCurrentCell(0, 1);
  QTest::keyClick(grid, Qt::Key_PageDown);
  EXPECT_GT(grid->currentRow(), 0);
  EXPECT_GT(bar->value(), 0);
  // Control is needed: in a table plain End and Home move along the row, not to the last and first
  // rows.
  QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(grid->currentRow(), grid->rowCount() - 1);
  QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(grid->currentRow(), 0);
  EXPECT_EQ(bar->value(), 0);
  payment->hide();
}

// The report-folder dialog's list of folders scrolls with the wheel, and the keys walk it.
TEST_F(NamingView, TheFolderListScrollsWithTheWheelAndTheKeys) {
  // Enough folders beside the program's that the list cannot show them all.
  for (int k = 0; k < 40; ++k)
    std::filesystem::create_directory(folder / ("папка " + std::to_string(k)));
  click(at("BitBtn1"));
  settle();
  ASSERT_TRUE(payment->isVisible());
  // Registered before the click at the end of the test that opens the dialog; the steps inside run
  // on the open dialog and finish by closing it.
  watch.expectDialog([](gui::FormView& dialog) {
    auto* tree = dialog.find<QTreeView>("DirectoryListBox1");
    ASSERT_NE(tree, nullptr);
    QScrollBar* bar = tree->verticalScrollBar();
    // The file system model reads the folders in the background.
    ASSERT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() > 0; }, 5000));
    bar->setValue(0);
    const QPoint middle = tree->viewport()->rect().center();
    QWheelEvent wheel(middle, tree->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tree->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);
    // Taken after the wheel and before the key, so the difference below is the work of Page Down
    // alone.
    const QModelIndex before = tree->currentIndex();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_PageDown);
    EXPECT_NE(tree->currentIndex(), before);
    QTest::keyClick(tree, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    dialog.close();
  });
  click(payment->widgetOf("BitBtn1"));
  settle();
}

}  // namespace
}  // namespace gui_test
