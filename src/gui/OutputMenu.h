#pragma once
// The items of the "Файл" menu that hand the fee in: the enterprise's details, the fee
// printed, as a PDF and as a workbook. They work on the session's program as it stands, and only
// once a "РАСЧЕТ" has filled the payment window. "Печать…" shows the print preview, from
// which the user prints; an export tells in the status bar where it wrote.

#include <QAction>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <functional>
#include <optional>

#include "document/Session.h"
#include "gui/Desktop.h"
#include "gui/MainWindow.h"
#include "payment/Heading.h"

namespace gui {

class OutputMenu {
 public:
  // The items go into `menu` after `after`.
  OutputMenu(document::Session& session, Modals& modals, QMenu& menu, QAction& after,
             MainWindow& window);
  // The items belong to the menu; the lambdas on them hold this object.
  OutputMenu(const OutputMenu&) = delete;
  OutputMenu& operator=(const OutputMenu&) = delete;

  QAction& detailsItem() const { return *details_; }
  QAction& printItem() const { return *print_; }
  QAction& pdfItem() const { return *pdf_; }
  QAction& workbookItem() const { return *workbook_; }

  // Runs the print preview until the user closes it (its "Печать" prints to `printer`);
  // by default the dialog's own loop. A test answers it instead.
  using PreviewRunner = std::function<void(QPrintPreviewDialog& dialog, QPrinter& printer)>;
  void setPreviewRunner(PreviewRunner run) { runPreview_ = std::move(run); }

 private:
  // Whether the payment window has rates and listings to compute the fee from.
  bool filled() const;
  void showState();
  void editDetails();
  void printFee();
  void exportPdf();
  void exportWorkbook();
  using Writer = std::string (*)(const std::string& file, const payment::FeeLedger& ledger,
                                 const payment::OutputHeading& heading);
  // The ledger first (a box names a bad limit), then the file the user names, then the
  // output written there; the status bar tells it, after `written`, unless that is empty.
  void exportTo(const QString& caption, const QString& filter, const QString& suffix,
                const Writer& write, const QString& written);
  QString askPath(const QString& caption, const QString& filter, const QString& suffix);
  // The pages painted onto the printer, as the preview asks for them and as it prints.
  void paintPages(const payment::FeeLedger& ledger, const payment::OutputHeading& heading,
                  QPrinter& printer);

  document::Session& session_;
  Modals& modals_;
  MainWindow& window_;
  PreviewRunner runPreview_;
  // The orientation the printer was left in by the last pages painted: another one at the
  // next painting is the user's choice, for every page.
  QPageLayout::Orientation painted_ = QPageLayout::Portrait;
  std::optional<QPageLayout::Orientation> chosen_;
  QAction* details_ = nullptr;
  QAction* print_ = nullptr;
  QAction* pdf_ = nullptr;
  QAction* workbook_ = nullptr;
};

}  // namespace gui
