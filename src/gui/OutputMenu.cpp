#include "gui/OutputMenu.h"

#include <QFileDialog>

#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "payment/Heading.h"
#include "sheet/Workbook.h"

namespace gui {

OutputMenu::OutputMenu(document::Session& session, Modals& modals, QMenu& menu, QAction& after,
                       QWidget& window)
    : session_(session), modals_(modals), window_(window) {
  const QList<QAction*> items = menu.actions();
  const qsizetype at = items.indexOf(&after);
  QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
  menu.insertSeparator(before);
  details_ = new QAction(toQt(std::string(menu::kEnterprise)), &menu);
  workbook_ = new QAction(toQt(std::string(menu::kExportTable)), &menu);
  for (QAction* item : {details_, workbook_}) menu.insertAction(before, item);
  QObject::connect(details_, &QAction::triggered, details_, [this] { editDetails(); });
  QObject::connect(workbook_, &QAction::triggered, workbook_, [this] { exportWorkbook(); });
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this] { showState(); });
  showState();
}

bool OutputMenu::filled() const {
  const payment::RateTable& rates = session_.program().form4.rates();
  for (int c = 0; c < payment::kCategoryCount; ++c) {
    if (!rates.category(c).empty()) return true;
  }
  return false;
}

void OutputMenu::showState() {
  workbook_->setEnabled(filled());
}

void OutputMenu::editDetails() {
  app::Program& p = session_.program();
  if (p.app.modalOpen()) return;
  p.details.Open();
}

QString OutputMenu::askPath(const QString& caption, const QString& filter, const QString& suffix) {
  QFileDialog dialog(&window_, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(suffix);
  const std::string name = session_.program().details.details().name;
  dialog.selectFile((name.empty() ? QString::fromStdString(session_.displayName())
                                  : QString::fromStdString(name)) +
                    QStringLiteral(".") + suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

void OutputMenu::exportWorkbook() {
  app::Program& p = session_.program();
  if (p.app.modalOpen() || !filled()) return;
  const std::optional<payment::FeeLedger> ledger = payment::outputLedger(p.app, p.form4);
  if (!ledger) return;
  const QString path = askPath(QStringLiteral("Экспорт в таблицу"),
                               QStringLiteral("Книга Excel (*.xlsx)"), QStringLiteral("xlsx"));
  if (path.isEmpty()) return;
  const std::string failed = sheet::writeWorkbook(
      fromQt(path), *ledger, payment::headingOf(p.form4, p.tsave, p.details.details()));
  if (!failed.empty()) modals_.showMessage(failed);
}

}  // namespace gui
