/*
 * Runs a modal save dialog and returns its first selected path.
 */
#include "gui/SavePath.h"

#include <QFileDialog>

namespace gui {

QString askSavePath(QWidget* parent, const QString& caption, const QString& filter,
                    const QString& suffix, const QString& proposed) {
  QFileDialog dialog(parent, caption, QString(), filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Added to a name typed without one: "fee" with suffix "pdf" gives "fee.pdf".
  dialog.setDefaultSuffix(suffix);
  dialog.selectFile(proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace gui
