#pragma once
// One binder per control: it keeps one widget in step with the control, applying the
// control's change notices as they come, and turns only the widget's user signals into
// checked actions. A change made by code is applied with the widget's signals blocked,
// so it never comes back as a user event.

#include <QObject>
#include <QWidget>
#include <memory>

#include "ui/Application.h"

namespace gui {

class FormView;

class Binder {
 public:
  Binder(const Binder&) = delete;
  Binder& operator=(const Binder&) = delete;
  virtual ~Binder() = default;

  ui::Control& control() const { return *control_; }
  QWidget* widget() const { return widget_; }
  // Where the widgets of the control's children go.
  virtual QWidget* container() const { return widget_; }

  // One change notice of the control.
  void apply(const ui::Change& change);
  // The whole state of the control, shown again.
  void refresh();
  // The control's name, as a screen reader reads it (it follows the label beside it).
  void showName();
  // The same widget now shows `control`, the control of the same name in a program that
  // replaced the one it showed (still alive). Only a control whose state differs from the
  // replaced one's is shown again: true then.
  bool rebind(ui::Control& control);

 protected:
  // Places the widget by the control's geometry (relative to the parent's widget) and
  // gives it the control's look.
  Binder(ui::Control& control, FormView& view, QWidget* widget);

  // Told in rebind(), before the new control's state is shown unless it is the same as
  // the old one's: a kind that keeps what it showed of the old control forgets it here, or
  // takes it for the new one's when `same` (the new control may even sit at the old
  // one's address).
  virtual void rebound(bool /*same*/) {}
  virtual void showText() {}
  // The state of the kind (items, index, checked, cells...), whole.
  virtual void showState() {}
  // One change of the kind's state; the whole state unless the kind does better.
  virtual void showChange(const ui::Change& change);
  virtual void showEnabled();
  virtual void showVisible();

  // The user's action on this control, through the application's checked entry point.
  // Afterwards the widget shows the control as it stands, so a refused action leaves
  // no trace on the screen either.
  void perform(ui::Action action);

  // The context of the widget's signal connections: they end with the binder.
  QObject* context() { return &context_; }

  ui::Control* control_;
  FormView& view_;
  QWidget* widget_;

 private:
  QObject context_;
};

// The binder of a control of any kind but the form, the popup menu and its items;
// `parent` holds the new widget, `parentBinder` is the binder of the control's parent
// (null for controls of the form itself).
std::unique_ptr<Binder> makeBinder(ui::Control& control, FormView& view, QWidget* parent,
                                   Binder* parentBinder);

}  // namespace gui

namespace gui {

// A binder whose widget is a W made for it, of a control of kind C.
template <class W, class C = ui::Control>
class WidgetBinder : public Binder {
 protected:
  WidgetBinder(C& control, FormView& view, W* widget) : Binder(control, view, widget), w_(widget) {}
  W* w() const { return w_; }
  C& c() const { return static_cast<C&>(*control_); }

 private:
  W* w_;
};

}  // namespace gui
