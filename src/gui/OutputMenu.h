#pragma once
// The items of the "Файл" menu that hand the fee in: the enterprise's details, and the
// fee as a workbook. They work on the session's program as it stands, and only once a
// "РАСЧЕТ" has filled the payment window.

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "document/Session.h"
#include "gui/Desktop.h"

namespace gui {

class OutputMenu {
 public:
  // The items go into `menu` after `after`.
  OutputMenu(document::Session& session, Modals& modals, QMenu& menu, QAction& after,
             QWidget& window);

  QAction& detailsItem() const { return *details_; }
  QAction& workbookItem() const { return *workbook_; }

 private:
  // Whether the payment window has rates and listings to compute the fee from.
  bool filled() const;
  void showState();
  void editDetails();
  void exportWorkbook();
  QString askPath(const QString& caption, const QString& filter, const QString& suffix);

  document::Session& session_;
  Modals& modals_;
  QWidget& window_;
  QAction* details_ = nullptr;
  QAction* workbook_ = nullptr;
};

}  // namespace gui
