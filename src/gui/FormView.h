#pragma once
// The window of one form: a top-level widget with a widget per control, built from the
// form's declaration. Any form renders through it; two views of one form stay in step,
// as both apply the form's change notices.

#include <QWidget>
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/Binder.h"
#include "ui/Application.h"

namespace gui {

class FormView : public QWidget {
 public:
  FormView(ui::Application& app, ui::Form& form);
  ~FormView() override;

  ui::Form& form() const { return form_; }
  ui::Application& application() const { return app_; }

  // The widget of a control of this form (null for controls without one).
  QWidget* widgetOf(const ui::Control& control) const;
  QWidget* widgetOf(const std::string& name) const;
  template <class W>
  W* find(const std::string& name) const {
    return qobject_cast<W*>(widgetOf(name));
  }

  // A user action on this window, through the application's checked entry point.
  ui::Outcome perform(const ui::Action& action);
  const ui::Outcome& lastOutcome() const { return last_; }
  // How many user actions this view has passed on.
  int actions() const { return actions_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void onChange(const ui::Change& change);
  void showShown();
  void showTitle();
  void requestActivation();
  void placeCentred();

  ui::Application& app_;
  ui::Form& form_;
  std::vector<std::unique_ptr<Binder>> binders_;
  std::unordered_map<const ui::Control*, Binder*> byControl_;
  int observer_ = 0;
  bool activationPending_ = false;
  ui::Outcome last_;
  int actions_ = 0;
};

// A shown view of the form among the top-level widgets, else any view of it, else null.
FormView* findView(const ui::Form& form);

}  // namespace gui
