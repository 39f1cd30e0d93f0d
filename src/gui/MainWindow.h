#pragma once
// The frame of the main window: the main form's view as its contents, at the form's
// size, and a status bar that tells what the last run of the reports wrote (and, after
// "РАСЧЕТ", the groups whose inputs not added it counted), with a
// button that opens the summary page in the user's browser and one that shows where the
// fee comes from; after an export, where it wrote, with a button that opens the file. The
// document's menus have their place above the contents.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <functional>
#include <string>

#include "gui/FormView.h"
#include "gui/WindowDuties.h"

namespace gui {

class MainWindow : public QMainWindow {
 public:
  MainWindow(ui::Application& app, ui::Form& form);
  ~MainWindow() override;

  FormView& view() const { return *view_; }
  // Sized to its contents, put in the middle of the desktop and shown as its form stands:
  // once, when its menus and bars are in place, so it is never seen unfinished.
  void place(WindowPlaces* places = nullptr);
  WindowDuties& duties() { return duties_; }

  // The main form of a program that replaced the one shown (see FormView::rebind).
  void rebind(ui::Application& app, ui::Form& form);
  // Asked before the close box reaches the application; false: the window stays.
  void setMayClose(std::function<bool()> mayClose) { mayClose_ = std::move(mayClose); }
  QLabel& status() const { return *status_; }
  QPushButton& openReport() const { return *open_; }
  // Tells in the status bar that `file` was written, with the button "Открыть" that opens
  // it in the desktop's program for it.
  void showWritten(const QString& text, const QString& file);
  QPushButton& openWritten() const { return *openWritten_; }
  // "Структура платы", on show once the reports have been run.
  QPushButton& feeStructure() const { return *structure_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showPages(const ui::PagesReport& report);
  // Opens the file with the desktop's program; without one the user is told where it is.
  void openFile(const QString& file) const;
  void showStatus(const std::string& text);

  void observe();

  ui::Application* app_;
  ui::Form* form_;
  std::function<bool()> mayClose_;
  FormView* view_;
  QLabel* status_;
  QPushButton* open_;
  QPushButton* structure_;
  QPushButton* openWritten_;
  QString page_;     // the full path of the page that the button opens
  QString written_;  // the full path of the file that "Открыть" opens
  WindowDuties duties_;
  int observer_ = 0;
  int pagesObserver_ = 0;
  int statusObserver_ = 0;
  bool statusShown_ = false;  // the status bar shows a line told by the application
};

}  // namespace gui
