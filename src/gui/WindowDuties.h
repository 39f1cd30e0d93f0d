#pragma once
// What the top-level window of a form does, whichever widget it is: its frame, size and
// place on the desktop, its title, its showing with the modality of the form, its raising
// when the application activates the form, and the user's activation and close box
// passed on as user actions.

#include <QSize>
#include <QWidget>
#include <functional>

#include "ui/Application.h"

namespace gui {

class WindowPlaces;

class WindowDuties {
 public:
  using Perform = std::function<void(const ui::Action&)>;
  WindowDuties(QWidget& window, ui::Application& app, ui::Form& form, Perform perform);
  ~WindowDuties();
  WindowDuties(const WindowDuties&) = delete;
  WindowDuties& operator=(const WindowDuties&) = delete;

  static Qt::WindowFlags flagsOf(ui::Frame frame);
  // Whether the user may resize a window of that frame (never below its declared size).
  static bool resizable(ui::Frame frame);

  // The window's size from its contents (fixed frames; the least of resizable ones) and its place
  // in the middle of the desktop; then its title and showing as the form stands.
  // A resizable window goes where the user left it, if `places` kept that.
  void place(QSize size, WindowPlaces* places = nullptr);
  // A change notice of the form itself: shown, active, caption.
  void apply(const ui::Change& change);
  // The form of the same name in a program that replaced the one shown: the window shows
  // its title and showing, and is raised if it is the active one.
  void rebind(ui::Application& app, ui::Form& form);
  // Shown before the title of the form, such as the name of the document.
  void setTitleBefore(QString before);

  // From the window's event handlers. An activation by the window system that the
  // application did not ask for is the user's; the close box asks the application.
  void windowActivated();
  void closeRequested();

 private:
  void showTitle();
  void showShown();
  void requestActivation();

  QWidget& window_;
  ui::Application* app_;
  ui::Form* form_;
  Perform perform_;
  QString titleBefore_;
  WindowPlaces* places_ = nullptr;  // null: the window's place is kept nowhere
  bool activationPending_ = false;
};

}  // namespace gui
