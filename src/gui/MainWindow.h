#pragma once
// The frame of the main window: the main form's view as its contents, at the form's
// size, and a status bar that tells what the last run of the reports wrote, with a
// button that opens the summary page in the user's browser. A menu bar has its place
// above the contents.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "gui/FormView.h"
#include "gui/WindowDuties.h"

namespace gui {

class MainWindow : public QMainWindow {
 public:
  MainWindow(ui::Application& app, ui::Form& form);
  ~MainWindow() override;

  FormView& view() const { return *view_; }
  QLabel& status() const { return *status_; }
  QPushButton& openReport() const { return *open_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showPages(const ui::PagesReport& report);

  ui::Application& app_;
  ui::Form& form_;
  FormView* view_;
  QLabel* status_;
  QPushButton* open_;
  QString page_;  // the full path of the page that the button opens
  WindowDuties duties_;
  int observer_ = 0;
  int pagesObserver_ = 0;
};

}  // namespace gui
