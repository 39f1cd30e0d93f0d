#pragma once
// The window of one form: a widget with a widget per control, built from the form's
// declaration. Any form renders through it; two views of one form stay in step, as both
// apply the form's change notices. On its own it is a top-level window; inside a parent
// (the main window's frame) it is that window's contents, and the parent keeps the
// duties of a top-level window.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/Binder.h"
#include "gui/WindowDuties.h"
#include "ui/Application.h"

namespace gui {

class ReaderWatch;

class FormView : public QWidget {
 public:
  // A top-level view goes where the user left it, if `places` kept that.
  FormView(ui::Application& app, ui::Form& form, QWidget* frame = nullptr,
           WindowPlaces* places = nullptr);
  ~FormView() override;

  ui::Form& form() const { return *form_; }
  ui::Application& application() const { return *app_; }

  // The window now shows `form`, the form of the same name in the program that replaced
  // the one it showed: the same widgets (so the window keeps its place, size and the
  // focused control) show the new form's controls, found by name, and pass the user's
  // actions to them.
  void rebind(ui::Application& app, ui::Form& form);
  // How many of its controls the last rebind showed again: those whose state differs
  // from the replaced program's.
  int shownAgain() const { return shownAgain_; }

  // Where the user's actions go: the application's checked entry point, unless a route
  // is set that passes them on to it (the document session, which journals them).
  using Route = std::function<ui::Outcome(const ui::Action&)>;
  void setRoute(Route route) { route_ = std::move(route); }

  // The widget of a control of this form (null for controls without one). A control
  // hidden since the window was made has no widget yet: it is made as it is asked for,
  // hidden, or as the control is first shown.
  QWidget* widgetOf(const ui::Control& control) const;
  // The widget of a control if it is made already (a control never shown may have none).
  QWidget* madeWidgetOf(const ui::Control& control) const;
  QWidget* widgetOf(const std::string& name) const;
  template <class W>
  W* find(const std::string& name) const {
    return qobject_cast<W*>(widgetOf(name));
  }

  // A user action on this window, through the route to the application's checked entry
  // point.
  ui::Outcome perform(const ui::Action& action);
  const ui::Outcome& lastOutcome() const { return last_; }
  // The declared client area: the window's size at first and its least.
  QSize sizeHint() const override;
  // How many user actions this view has passed on.
  int actions() const { return actions_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onChange(const ui::Change& change);
  // Makes the widgets of the controls that are not hidden and whose container is made;
  // a hidden control and what it holds wait until it is shown or its widget is asked
  // for. Most of the main window is hidden at the start: only the chosen source's group
  // is shown, and the user sees one group at a time. With `all`, the hidden ones too.
  void makeShown(bool all);
  // The binder of `control`, made with its container's if not yet made (null for a
  // control without a widget).
  Binder* made(const ui::Control& control);
  Binder* add(ui::Control& control, QWidget* parent, Binder* parentBinder);
  // The binders from `first` on, made after the window: each shows its control, goes
  // under the widgets of the controls declared after it, and joins the tab order.
  void settleMade(std::size_t first);
  void orderTabs();
  // Each label's buddy is the control its declaration names, for the binders from
  // `first` to `end`.
  void linkLabels(std::size_t first, std::size_t end);
  // Places each control by its anchor as the window stands: declared where the window is
  // at its declared size, its following edges moved by what its container grew.
  void follow();
  // After the error box: the control that held the bad text, its text selected.
  void focusPlace(const ui::Place& place);

  ui::Application* app_;
  ui::Form* form_;
  Route route_;
  std::vector<std::unique_ptr<Binder>> binders_;
  std::unordered_map<const ui::Control*, Binder*> byControl_;
  bool pending_ = false;  // some control that may be shown has no widget yet
  std::unique_ptr<ReaderWatch> reader_;
  std::unique_ptr<WindowDuties> duties_;  // null inside a frame
  int observer_ = 0;
  int placeObserver_ = 0;
  bool focusPlaced_ = false;  // an error box sent the focus to its control
  ui::Outcome last_;
  int actions_ = 0;
  int shownAgain_ = 0;
};

// A shown view of the form, else any view of it, else null.
FormView* findView(const ui::Form& form);
// The top-level window that shows the form: its view, or the frame around it.
QWidget* windowOf(const ui::Form& form);

}  // namespace gui
