/*
 * Reads and writes one key of the user's INI file, opened afresh for each use.
 */
#include "gui/ReportFolderSetting.h"

#include <QSettings>

#include "gui/Look.h"

namespace gui {

namespace {

const QString kKey = QStringLiteral("reportFolder");

QSettings settings() {
  return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ecofee"),
          QStringLiteral("ecofee")};
}

}  // namespace

void restoreReportFolder(payment::TTSave& save) {
  std::string folder = fromQt(settings().value(kKey).toString());
  // The test for empty also keeps back() below off an empty string.
  if (folder.empty() || !payment::canWriteInto(folder)) return;
  // "/home/u" becomes "/home/u/"; a folder ending in a slash stays as it is.
  if (folder.back() != '/') folder += '/';
  save.setReportFolder(folder);
}

void keepReportFolder(const payment::TTSave& save, const ui::Action& action) {
  if (action.kind != ui::ActionKind::Click || action.target != &save.OKBtn) return;
  if (save.form.modalResult() != ui::ModalResult::Ok) return;
  QSettings kept = settings();
  kept.setValue(kKey, toQt(save.ReportFolder()));
  kept.sync();
}

}  // namespace gui
