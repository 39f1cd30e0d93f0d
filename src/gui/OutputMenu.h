#pragma once
// The items of the "Файл" menu that hand the fee in: the enterprise's details, the fee
// printed, as a PDF and as a workbook. They work on the session's program as it stands, and only
// once a "РАСЧЕТ" has filled the payment window.

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "document/Session.h"
#include "gui/Desktop.h"
#include "payment/Heading.h"

namespace gui {

class OutputMenu {
 public:
  // The items go into `menu` after `after`.
  OutputMenu(document::Session& session, Modals& modals, QMenu& menu, QAction& after,
             QWidget& window);
  // The items belong to the menu; the lambdas on them hold this object.
  OutputMenu(const OutputMenu&) = delete;
  OutputMenu& operator=(const OutputMenu&) = delete;

  QAction& detailsItem() const { return *details_; }
  QAction& printItem() const { return *print_; }
  QAction& pdfItem() const { return *pdf_; }
  QAction& workbookItem() const { return *workbook_; }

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
  // output written there.
  void exportTo(const QString& caption, const QString& filter, const QString& suffix,
                const Writer& write);
  QString askPath(const QString& caption, const QString& filter, const QString& suffix);

  document::Session& session_;
  Modals& modals_;
  QWidget& window_;
  QAction* details_ = nullptr;
  QAction* print_ = nullptr;
  QAction* pdf_ = nullptr;
  QAction* workbook_ = nullptr;
};

}  // namespace gui
