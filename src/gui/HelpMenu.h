#pragma once
// The "Справка" menu of the main window and its box "О программе": the program, its
// version and licence, its folder, the rate file it computes with, and Qt's own box.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <functional>
#include <string>

namespace gui {

class HelpMenu {
 public:
  // `programFolder` answers the folder of the live program, which holds the rate file. The
  // bar's "Справка" is taken up where the document's commands began it, "О программе"
  // below their items.
  HelpMenu(QMenuBar& bar, QWidget& window, std::function<std::string()> programFolder);

  QMenu& menu() const { return *menu_; }
  QAction& about() const { return *about_; }
  // Where the items of the manual go: above "О программе".
  QAction* beforeAbout() const { return about_; }
  // The box while it is open; null otherwise.
  QDialog* aboutBox() const { return box_; }

 private:
  void showAbout();

  QWidget& window_;
  std::function<std::string()> programFolder_;
  QMenu* menu_;
  QAction* about_ = nullptr;
  QPointer<QDialog> box_;
};

}  // namespace gui
