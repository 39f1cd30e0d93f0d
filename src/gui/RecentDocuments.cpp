#include "gui/RecentDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace gui {

namespace {

const QString kKey = QStringLiteral("recentDocuments");

// The program's settings file.
class Settings : public QSettings {
 public:
  Settings()
      : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ecofee"),
                  QStringLiteral("ecofee")) {}
};

}  // namespace

QStringList RecentDocuments::paths() const {
  QStringList paths = Settings().value(kKey).toStringList();
  paths.removeAll(QString());
  if (paths.size() > kKept) paths = paths.mid(0, kKept);
  return paths;
}

void RecentDocuments::add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = paths();
  list.removeAll(absolute);
  list.prepend(absolute);
  store(list.mid(0, kKept));
}

void RecentDocuments::remove(const QString& path) {
  QStringList list = paths();
  list.removeAll(QFileInfo(path).absoluteFilePath());
  store(list);
}

QString RecentDocuments::folder() const {
  const QStringList list = paths();
  if (!list.isEmpty()) {
    const QString folder = QFileInfo(list.front()).absolutePath();
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

void RecentDocuments::store(const QStringList& paths) {
  Settings().setValue(kKey, paths);
}

}  // namespace gui
