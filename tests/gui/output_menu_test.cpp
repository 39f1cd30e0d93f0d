// The items of "Файл" that hand the fee in: the enterprise's details as a step of the
// document, and the workbook, which waits for a "РАСЧЕТ".
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

class OutputMenuTest : public ProgramFixture {
 protected:
  void trigger(QAction& item) {
    // As the menu shows before its item is chosen.
    emit qobject_cast<QMenu*>(item.parent())->aboutToShow();
    item.trigger();
    settle();
  }
};

TEST_F(OutputMenuTest, DetailsOkMakesTheDocumentChanged) {
  watch.expectDialog([](gui::FormView& view) {
    auto* name = qobject_cast<QLineEdit*>(view.widgetOf("Edit1"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Romashka"));
    click(view.widgetOf("OKBtn"));
  });
  trigger(documents->outputs().detailsItem());
  EXPECT_EQ(program->details.details().name, "Romashka");
  EXPECT_TRUE(session->changed());
  EXPECT_TRUE(documents->mainWindow().windowTitle().contains(QStringLiteral("*")));
}

TEST_F(OutputMenuTest, TheWorkbookWaitsForACalculationAndIsWritten) {
  QAction& workbook = documents->outputs().workbookItem();
  emit qobject_cast<QMenu*>(workbook.parent())->aboutToShow();
  EXPECT_FALSE(workbook.isEnabled());
  click(at("BitBtn1"));
  settle();
  emit qobject_cast<QMenu*>(workbook.parent())->aboutToShow();
  EXPECT_TRUE(workbook.isEnabled());
  const std::filesystem::path file = folder / "fee.xlsx";
  const std::size_t lines = session->journal().entries().size();
  watch.expectFile(file);
  trigger(workbook);
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(session->journal().entries().size(), lines);
  EXPECT_TRUE(payment->isVisible());
}

}  // namespace
}  // namespace gui_test
