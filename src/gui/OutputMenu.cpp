/*
 * Puts four items into a menu and carries them out on the session's program, which is fetched anew
 * each time because it can be replaced. Both exports run through exportTo, which gets the ledger,
 * asks for a path and calls the writer it was given. Printing computes ledger and heading once,
 * then paints from them whenever the preview asks. painted_ and chosen_ carry the paper's
 * orientation from one painting to the next.
 */
#include "gui/OutputMenu.h"

#include <QDir>
#include <QPaintEngine>

#include "document/FileName.h"
#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "gui/SavePath.h"
#include "payment/Heading.h"
#include "print/FeePrint.h"
#include "sheet/Workbook.h"

namespace gui {

OutputMenu::OutputMenu(document::Session& session, Modals& modals, QMenu& menu, QAction& after,
                       MainWindow& window)
    : session_(session),
      modals_(modals),
      window_(window),
      runPreview_([](QPrintPreviewDialog& dialog, QPrinter&) { dialog.exec(); }) {
  const QList<QAction*> items = menu.actions();
  const qsizetype at = items.indexOf(&after);
  // With actions X, `after`, Y, `at` is 1 and `before` is Y, so the separator and the items land
  // between `after` and Y. If `after` is last or not in the menu, `before` is null and Qt appends
  // them.
  QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
  menu.insertSeparator(before);
  details_ = new QAction(toQt(std::string(menu::kEnterprise)), &menu);
  print_ = new QAction(toQt(std::string(menu::kPrint)), &menu);
  pdf_ = new QAction(toQt(std::string(menu::kExportPdf)), &menu);
  workbook_ = new QAction(toQt(std::string(menu::kExportTable)), &menu);
  // Each goes in before the same action, so they keep the order of this list.
  for (QAction* item : {details_, print_, pdf_, workbook_}) menu.insertAction(before, item);
  print_->setShortcut(QKeySequence::Print);
  print_->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(print_, &QAction::triggered, print_, [this] { printFee(); });
  QObject::connect(pdf_, &QAction::triggered, pdf_, [this] { exportPdf(); });
  QObject::connect(details_, &QAction::triggered, details_, [this] { editDetails(); });
  QObject::connect(workbook_, &QAction::triggered, workbook_, [this] { exportWorkbook(); });
  // Nothing here is told when the rates change, so the state is read as the menu opens.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { showState(); });
  showState();
}

// One category with rates is enough; the search stops there.
bool OutputMenu::filled() const {
  const payment::RateTable& rates = session_.program().form4.rates();
  for (int c = 0; c < payment::kCategoryCount; ++c) {
    if (!rates.category(c).empty()) return true;
  }
  return false;
}

void OutputMenu::showState() {
  for (QAction* item : {print_, pdf_, workbook_}) item->setEnabled(filled());
}

void OutputMenu::editDetails() {
  app::Program& p = session_.program();
  if (p.app.modalOpen()) return;
  p.details.Open();
}

QString OutputMenu::askPath(const QString& caption, const QString& filter, const QString& suffix) {
  return askSavePath(
      &window_, caption, filter, suffix,
      toQt(document::proposedFileName(session_.program().details.details(), fromQt(suffix))));
}

void OutputMenu::exportWorkbook() {
  exportTo(QStringLiteral("Экспорт в таблицу"), QStringLiteral("Книга Excel (*.xlsx)"),
           QStringLiteral("xlsx"),
           [](const std::string& file, const payment::FeeLedger& ledger,
              const payment::OutputHeading& heading) {
             return sheet::writeWorkbook(file, ledger, heading);
           },
           {});
}

void OutputMenu::exportTo(const QString& caption, const QString& filter, const QString& suffix,
                          const Writer& write, const QString& written) {
  app::Program& p = session_.program();
  // The items were last enabled or disabled when the menu opened, so the conditions are tested
  // again before any work.
  if (p.app.modalOpen() || !filled()) return;
  // The ledger comes before the file dialog, so the user is not asked for a path when there is
  // nothing to write.
  const std::optional<payment::FeeLedger> ledger = payment::outputLedger(p.app, p.form4);
  if (!ledger) return;
  const QString path = askPath(caption, filter, suffix);
  if (path.isEmpty()) return;
  const std::string failed =
      write(fromQt(path), *ledger, payment::headingOf(p.form4, p.tsave, p.details.details()));
  // A writer returns its error message, or an empty string on success.
  if (!failed.empty()) {
    modals_.showMessage(failed);
  } else if (!written.isEmpty()) {
    window_.showWritten(written + QDir::toNativeSeparators(path), path);
  }
}

}  // namespace gui

namespace gui {

void OutputMenu::printFee() {
  app::Program& p = session_.program();
  if (p.app.modalOpen() || !filled()) return;
  const std::optional<payment::FeeLedger> ledger = payment::outputLedger(p.app, p.form4);
  if (!ledger) return;
  const payment::OutputHeading heading = payment::headingOf(p.form4, p.tsave, p.details.details());
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Coordinates then start at the paper's corner, not at the printable area, so the margins are up
  // to the page layout.
  printer.setFullPage(true);
  printer.setDocName(QStringLiteral("Расчет платы"));
  // Matches the orientation just set, so the first painting does not take it for the user's
  // choice; a choice from an earlier preview is dropped too.
  painted_ = QPageLayout::Portrait;
  chosen_.reset();
  QPrintPreviewDialog dialog(&printer, &window_);
  dialog.setWindowTitle(QStringLiteral("Предварительный просмотр"));
  // The lambda holds ledger and heading by reference. The dialog is declared after them and so
  // destroyed first, which ends the connection while they still exist.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* shown) { paintPages(*ledger, heading, *shown); });
  runPreview_(dialog, printer);
}

void OutputMenu::paintPages(const payment::FeeLedger& ledger, const payment::OutputHeading& heading,
                            QPrinter& printer) {
  const QPageLayout::Orientation now = printer.pageLayout().orientation();
  // If the last painting left Portrait and the printer now says Landscape, the user turned it, and
  // chosen_ stays Landscape for the later paintings of this preview.
  if (now != painted_) chosen_ = now;
  const QPageRanges range =
      printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
  // Qt's preview shows every page on the printer's one paper: a page across it is shown
  // turned, as it comes out of the printer.
  const bool preview =
      printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Picture;
  const bool done =
      print::paint(print::layOut(ledger, heading, printer, chosen_), printer, range,
                   preview ? print::Sheets::OneOrientation : print::Sheets::AsLaidOut);
  // Read back after painting, as the pages may have turned the paper; comparing with the old value
  // would mistake that turn for the user's choice.
  painted_ = printer.pageLayout().orientation();
  if (!done) modals_.showMessage("Не удалось напечатать расчет платы.");
}

// The lambda captures nothing because Writer is a plain function pointer; all it needs comes as
// arguments.
void OutputMenu::exportPdf() {
  exportTo(
      QStringLiteral("Экспорт в PDF"), QStringLiteral("Документ PDF (*.pdf)"),
      QStringLiteral("pdf"),
      [](const std::string& file, const payment::FeeLedger& ledger,
         const payment::OutputHeading& heading) { return print::writePdf(file, ledger, heading); },
      QStringLiteral("PDF записан в "));
}

}  // namespace gui
