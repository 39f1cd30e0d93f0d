/*
 * Keeps one Qt widget and one program control in step. Changes of the control arrive through
 * apply(), which updates the part of the widget concerned; the user's input leaves through
 * perform(), which passes an action to the view and then reads the control back into the widget.
 * When the program is replaced, rebind() moves the same widget to the new program's control.
 * makeBinder picks the binder for a control's kind.
 */
#include "gui/Binder.h"

#include <QKeyEvent>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"
#include "ui/Naming.h"
#include "ui/SameState.h"

namespace gui {

namespace {

// Enter in the widget performs the action, and goes no further.
class EnterKey : public QObject {
 public:
  // The widget is the filter's parent, so the filter is deleted together with it.
  EnterKey(QWidget* widget, std::function<void()> action)
      : QObject(widget), action_(std::move(action)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with Shift,
    // Ctrl or Alt held the key goes on to the widget as usual.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    action_();
    return true;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

Binder::Binder(ui::Control& control, FormView& view, QWidget* widget)
    : control_(&control), view_(view), widget_(widget) {
  const ui::Rect& r = control.geometry();
  widget->setGeometry(r.left, r.top, r.width, r.height);
  applyLook(*widget, control.look(), surfaceOf(control.kind()));
  if (!control.hint().empty()) widget->setToolTip(toQt(control.hint()));
  showName();
  // A combo box with its list open gives Enter to the list, which sees no filter.
  if (ui::enterAction(control)) {
    new EnterKey(widget, [this] {
      // The action is looked up at each press, because control_ may by then be another program's
      // control, or its Enter action may have gone.
      if (const auto action = ui::enterAction(*control_)) view_.perform(*action);
      refresh();
    });
  }
}

void Binder::apply(const ui::Change& change) {
  switch (change.prop) {
    case ui::Prop::Enabled:
      showEnabled();
      break;
    case ui::Prop::Visible:
      showVisible();
      break;
    case ui::Prop::Text:
      showText();
      break;
    default:
      showChange(change);
      break;
  }
}

void Binder::refresh() {
  showText();
  showState();
  showEnabled();
  showVisible();
}

bool Binder::rebind(ui::Control& control) {
  // Compared before control_ is overwritten, so the replaced control must still be alive here.
  const bool same = ui::sameState(*control_, control);
  control_ = &control;
  // Runs with control_ already pointing to the new control, but before the widget is read from it
  // again.
  rebound(same);
  if (!same) refresh();
  showName();
  // True means that the states differed and the widget was refreshed.
  return !same;
}

void Binder::showName() {
  const std::string name = ui::nameOf(*control_);
  // An empty name leaves the accessible name set earlier in place.
  if (!name.empty()) widget_->setAccessibleName(toQt(name));
}

void Binder::showChange(const ui::Change& /*change*/) {
  showState();
}

void Binder::showEnabled() {
  widget_->setEnabled(control_->enabled());
}

void Binder::showVisible() {
  widget_->setVisible(control_->visible());
}

void Binder::perform(ui::Action action) {
  // The target is filled in here, so callers set only the rest, and after a rebind the action
  // reaches the current control.
  action.target = control_;
  view_.perform(action);
  // Shows what the control holds after the action, even where that differs from what the user
  // entered.
  refresh();
}

std::unique_ptr<Binder> makeBinder(ui::Control& control, FormView& view, QWidget* parent,
                                   Binder* parentBinder) {
  switch (control.kind()) {
    case ui::Kind::Label:
      return makeLabelBinder(control, view, parent);
    case ui::Kind::GroupBox:
      return makeGroupBoxBinder(control, view, parent);
    case ui::Kind::Panel:
      return makePanelBinder(control, view, parent);
    case ui::Kind::Button:
      return makeButtonBinder(static_cast<ui::Button&>(control), view, parent);
    case ui::Kind::CheckBox:
      return makeCheckBoxBinder(static_cast<ui::CheckBox&>(control), view, parent);
    case ui::Kind::RadioButton:
      return makeRadioButtonBinder(static_cast<ui::RadioButton&>(control), view, parent);
    case ui::Kind::Edit:
      return makeEditBinder(control, view, parent);
    case ui::Kind::Memo:
      return makeMemoBinder(static_cast<ui::Memo&>(control), view, parent);
    case ui::Kind::ComboBox:
    case ui::Kind::DriveList:
      return makeComboBoxBinder(static_cast<ui::ItemList&>(control), view, parent);
    case ui::Kind::ListBox:
      return makeListBoxBinder(static_cast<ui::ListBox&>(control), view, parent);
    case ui::Kind::StringGrid:
      return makeGridBinder(static_cast<ui::StringGrid&>(control), view, parent);
    case ui::Kind::PageControl:
      return makePageControlBinder(static_cast<ui::PageControl&>(control), view, parent);
    case ui::Kind::TabSheet:
      return makeTabSheetBinder(control, view, parent, parentBinder);
    case ui::Kind::FolderList:
      return makeFolderListBinder(static_cast<ui::FolderList&>(control), view, parent);
    case ui::Kind::Form:
    case ui::Kind::PopupMenu:
    case ui::Kind::MenuItem:
      break;
  }
  // No widget of its own: an empty place holder keeps its children on screen.
  return makePanelBinder(control, view, parent);
}

}  // namespace gui
