// The items of "Файл" that hand the fee in: the enterprise's details as a step of the
// document, the workbook, which waits for a "РАСЧЕТ", the print through its preview on the
// user's paper and range, and the PDF, which the status bar offers to open.
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QTest>

#include "ProgramFixture.h"
#include "support/PdfText.h"

namespace gui_test {
namespace {

using test_support::pageSizesOf;
using test_support::pagesOf;

class OutputMenuTest : public ProgramFixture {
 protected:
  void trigger(QAction& item) {
    // As the menu shows before its item is chosen.
    emit qobject_cast<QMenu*>(item.parent())->aboutToShow();
    item.trigger();
    settle();
  }
  // "РАСЧЕТ", with the air report charging one row: three pages, the heading, the air
  // report, the summary.
  void calculate() {
    click(at("BitBtn1"));
    settle();
    program->totals.Main[0] = 1;  // Оксид азота, rated in the shipped rates
    program->form4.FormActivate();
    settle();
  }
  // The preview as the user sees it, then its "Печать" to a PDF after `setUp` has set the
  // printer as the print dialog would; the PDF's page sizes.
  std::vector<std::string> printThroughPreview(const std::function<void(QPrinter&)>& setUp,
                                               bool landscapeClicked = false) {
    int runs = 0;
    documents->outputs().setPreviewRunner([&](QPrintPreviewDialog& dialog, QPrinter& printer) {
      ++runs;
      auto* preview = dialog.findChild<QPrintPreviewWidget*>();
      ASSERT_NE(preview, nullptr);
      preview->updatePreview();
      EXPECT_EQ(preview->pageCount(), 3);
      if (landscapeClicked) preview->setLandscapeOrientation();
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(printed().string()));
      setUp(printer);
      preview->print();
    });
    trigger(documents->outputs().printItem());
    EXPECT_EQ(runs, 1);
    return pageSizesOf(printed());
  }
  std::filesystem::path printed() const { return folder / "printed.pdf"; }
};

TEST_F(OutputMenuTest, PrintsTheRangeOnTheUsersPaperNumberedOutOfAll) {
  calculate();
  const std::vector<std::string> sizes = printThroughPreview([](QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
  });
  ASSERT_EQ(sizes.size(), 2U);
  for (const std::string& size : sizes) EXPECT_NE(size.find("(letter)"), std::string::npos) << size;
  const std::vector<std::string> pages = pagesOf(printed());
  ASSERT_EQ(pages.size(), 2U);
  EXPECT_NE(pages[0].find("Страница 2 из 3"), std::string::npos) << pages[0];
  EXPECT_NE(pages[1].find("Страница 3 из 3"), std::string::npos) << pages[1];
}

// "Альбомная" in the preview: every page across, the heading and the summary too.
TEST_F(OutputMenuTest, TheOrientationChosenInThePreviewTakesEveryPage) {
  calculate();
  const std::vector<std::string> sizes = printThroughPreview([](QPrinter&) {}, true);
  ASSERT_EQ(sizes.size(), 3U);
  for (const std::string& size : sizes) {
    EXPECT_EQ(size.rfind("842 x 595 pts (A4)", 0), 0U) << size;
  }
}

TEST_F(OutputMenuTest, ThePdfIsToldInTheStatusBarAndOpened) {
  calculate();
  gui::MainWindow& frame = documents->mainWindow();
  EXPECT_FALSE(frame.openWritten().isVisible());
  const std::filesystem::path file = folder / "fee.pdf";
  watch.expectFile(file);
  trigger(documents->outputs().pdfItem());
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(frame.status().text(), QString::fromStdString("PDF записан в " + file.string()));
  ASSERT_TRUE(frame.openWritten().isVisible());
  EXPECT_EQ(frame.openWritten().text(), "Открыть");
  UrlCatcher viewer("file");
  click(&frame.openWritten());
  ASSERT_EQ(viewer.opened.size(), 1U);
  EXPECT_EQ(viewer.opened.front(), QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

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

// Escape in an edit of the details is a click of "Отмена": the fields typed go, the
// document stays as it was.
TEST_F(OutputMenuTest, EscapeInTheDetailsIsItsCancel) {
  watch.expectDialog([](gui::FormView& view) {
    auto* name = qobject_cast<QLineEdit*>(view.widgetOf("Edit1"));
    ASSERT_NE(name, nullptr);
    QTest::keyClicks(name, QStringLiteral("Romashka"));
    QTest::keyClick(name, Qt::Key_Escape);
  });
  trigger(documents->outputs().detailsItem());
  EXPECT_FALSE(program->details.form.shown());
  EXPECT_EQ(program->details.form.modalResult(), ui::ModalResult::Cancel);
  EXPECT_EQ(program->details.details().name, "");
  EXPECT_EQ(program->details.Edit1.text(), "");
  EXPECT_FALSE(session->changed());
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
