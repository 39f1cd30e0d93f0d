/*
 * Keeps a short list of file paths in an INI settings file. Nothing is cached: each change reads
 * the stored list, edits the copy and writes it back whole.
 */
#include "gui/RecentDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace gui {

namespace {

const QString kKey = QStringLiteral("recentDocuments");

}  // namespace

RecentDocuments::RecentDocuments()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ecofee"),
                QStringLiteral("ecofee")) {}

QStringList RecentDocuments::paths() const {
  QStringList paths = settings_.value(kKey).toStringList();
  paths.removeAll(QString());
  // The stored list may be longer than the limit, so it is cut on reading too.
  if (paths.size() > kKept) paths = paths.mid(0, kKept);
  return paths;
}

void RecentDocuments::add(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList list = paths();
  // Removing the path first moves a known document to the front instead of listing it twice:
  // adding B to A, B, C gives B, A, C.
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
    QString folder = QFileInfo(list.front()).absolutePath();
    // The folder may have been deleted or unmounted since; then home is used.
    if (QFileInfo(folder).isDir()) return folder;
  }
  return QDir::homePath();
}

// Written to the file at once, so that a program that ends badly later keeps the list.
void RecentDocuments::store(const QStringList& paths) {
  settings_.setValue(kKey, paths);
  settings_.sync();
}

}  // namespace gui
