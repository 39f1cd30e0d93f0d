#pragma once
// The desktop side of the application object: the error box, the modal dialog loop and
// a window for every form.

#include <functional>
#include <memory>
#include <vector>

#include "gui/FormView.h"
#include "gui/MainWindow.h"
#include "ui/Application.h"

namespace gui {

// The error box and the modal dialog loop. They exist before the application object
// (which is made with them) and learn of it by attach.
class Modals : public ui::MessageService, public ui::DialogService {
 public:
  // The application whose title the boxes carry and whose active window they cover.
  void attach(const ui::Application& app) { app_ = &app; }

  // A modal box with the error icon and one "OK"; a carriage return breaks the line.
  using ui::MessageService::showMessage;
  void showMessage(const std::string& text, const std::string& where) override;
  // Runs until the dialog's modal result is set or the dialog is hidden (its close box
  // sets the result through the application).
  void runModal(ui::Form& dialog) override;

 private:
  const ui::Application* app_ = nullptr;
};

// The text of an error box as Qt breaks its lines.
QString messageText(const std::string& text);

// A window for every form of the application, kept to the end, the main form's in the
// main window's frame; hiding the main window ends the program. A window other than the
// main one is made when its form is first shown or its view first asked for: most starts
// never open the payment window or the folder dialog, and making their widgets was a
// quarter of the time until the main window was seen.
class Desktop {
 public:
  // Whether the main window is shown as the desktop is made, or by showMain once whoever
  // adds its menus has added them.
  enum class MainShown { Now, Later };
  explicit Desktop(ui::Application& app, MainShown shown = MainShown::Now);
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // The form's view, made now if its window was not made yet.
  FormView* view(const ui::Form& form) const;
  MainWindow* mainWindow() const { return main_.get(); }
  void showMain();
  // Where the resizable windows are kept and put back as each is first shown: given
  // before the main window is shown; without it each opens at its declared size.
  void setPlaces(WindowPlaces* places) { places_ = places; }

  // The windows show the forms of `app`, a program of the same kind that replaced the
  // one shown, each in the window of the form of the same place.
  void rebind(ui::Application& app);
  // Every window passes the user's actions along this route.
  void setRoute(const FormView::Route& route);
  // Told of each window other than the main one as it is made, before it is first shown;
  // the windows made already are told now.
  using Made = std::function<void(const ui::Form&, FormView&)>;
  void onMade(Made made);

 private:
  // A form other than the main one, and its window once made.
  struct Other {
    ui::Form* form;
    int observer = 0;
    std::unique_ptr<FormView> view;
  };

  void watchMain();
  void watch(Other& other);
  FormView& make(Other& other) const;

  ui::Application* app_;
  WindowPlaces* places_ = nullptr;
  std::unique_ptr<MainWindow> main_;
  // In the order of the application's forms, the main one left out; mutable because a
  // view asked for is made on the way.
  mutable std::vector<Other> others_;
  FormView::Route route_;
  Made made_;
  int mainObserver_ = 0;
};

}  // namespace gui
