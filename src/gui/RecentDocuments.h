#pragma once
// The documents the user opened or saved last, newest first, kept in Qt's settings of
// the program (~/.config/ecofee/ecofee.ini, the INI format the class asks for).

#include <QSettings>
#include <QString>
#include <QStringList>

namespace gui {

class RecentDocuments {
 public:
  static constexpr int kKept = 5;

  RecentDocuments();

  QStringList paths() const;
  // The path goes first; the oldest beyond kKept is forgotten.
  void add(const QString& path);
  void remove(const QString& path);
  // Where a file dialog starts: the folder of the newest, else the user's home.
  QString folder() const;

 private:
  void store(const QStringList& paths);

  QSettings settings_;  // the program's settings file
};

}  // namespace gui
