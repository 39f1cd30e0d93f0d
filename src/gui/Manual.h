#pragma once
// The user manual on the desktop: "Руководство" (F1) opens it in the help window at the
// section of what the user is looking at, the window and the control with the focus, as
// the application says (app::helpTopicFor). A modal dialog blocks the program's
// shortcuts, so each dialog window gets an F1 of its own, and the help window opened
// from it belongs to it, else the dialog would keep the user out of it.

#include <QAction>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <vector>

#include "document/Session.h"
#include "gui/Desktop.h"
#include "gui/HelpWindow.h"

namespace gui {

class Manual {
 public:
  // `say` shows a failure in the error box.
  Manual(document::Session& session, Desktop& desktop, std::function<void(const std::string&)> say);
  ~Manual();
  Manual(const Manual&) = delete;
  Manual& operator=(const Manual&) = delete;

  // The manual's folder, beside the program or under the install's share/ecofee.
  std::filesystem::path folder() const;
  // F1: the manual at the section of the active window and its focused control.
  void showForFocus();
  // The manual at the section `topic`.
  void show(const QString& topic, QWidget* over = nullptr);
  // The help window once the manual has been shown, else null.
  HelpWindow* window() const { return window_.data(); }

 private:
  document::Session& session_;
  Desktop& desktop_;
  std::function<void(const std::string&)> say_;
  QPointer<HelpWindow> window_;
  std::vector<QAction*> dialogKeys_;
};

}  // namespace gui
