#include "gui/FormView.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "gui/Look.h"

namespace gui {

namespace {

Qt::WindowFlags flagsOf(ui::Frame frame) {
  switch (frame) {
    case ui::Frame::Main:
      // Minimize and the system menu; the close box ends the program.
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case ui::Frame::Dialog:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case ui::Frame::Sizeable:
      break;
  }
  return Qt::Window;
}

}  // namespace

FormView::FormView(ui::Application& app, ui::Form& form)
    : QWidget(nullptr, flagsOf(form.frame())), app_(app), form_(form) {
  setAttribute(Qt::WA_QuitOnClose, false);
  applyLook(*this, form.look(), Surface::Face);
  const ui::Rect& client = form.geometry();
  if (form.frame() == ui::Frame::Sizeable) {
    resize(client.width, client.height);
  } else {
    setFixedSize(client.width, client.height);
  }
  placeCentred();

  // Declaration order: a parent is always declared before its children.
  for (const auto& owned : form.controls()) {
    ui::Control& control = *owned;
    if (control.kind() == ui::Kind::PopupMenu || control.kind() == ui::Kind::MenuItem) continue;
    Binder* parentBinder = nullptr;
    QWidget* parent = this;
    if (control.parent() != nullptr && control.parent() != &form) {
      const auto found = byControl_.find(control.parent());
      if (found == byControl_.end()) continue;  // inside a menu: no widget
      parentBinder = found->second;
      parent = parentBinder->container();
    }
    auto binder = makeBinder(control, *this, parent, parentBinder);
    byControl_[&control] = binder.get();
    binders_.push_back(std::move(binder));
  }
  for (const auto& binder : binders_) binder->refresh();
  showTitle();
  observer_ = form.observe([this](const ui::Change& change) { onChange(change); });
  showShown();
  if (app_.activeForm() == &form_) requestActivation();
}

FormView::~FormView() {
  form_.unobserve(observer_);
}

void FormView::placeCentred() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect desk = screen->availableGeometry();
  move(desk.x() + (desk.width() - width()) / 2, desk.y() + (desk.height() - height()) / 2);
}

QWidget* FormView::widgetOf(const ui::Control& control) const {
  if (&control == &form_) return const_cast<FormView*>(this);
  const auto found = byControl_.find(&control);
  return found == byControl_.end() ? nullptr : found->second->widget();
}

QWidget* FormView::widgetOf(const std::string& name) const {
  const ui::Control* control = form_.find(name);
  return control == nullptr ? nullptr : widgetOf(*control);
}

ui::Outcome FormView::perform(const ui::Action& action) {
  ++actions_;
  last_ = app_.perform(action);
  return last_;
}

void FormView::onChange(const ui::Change& change) {
  if (&change.control != &form_) {
    const auto found = byControl_.find(&change.control);
    if (found != byControl_.end()) found->second->apply(change);
    return;
  }
  switch (change.prop) {
    case ui::Prop::Shown:
      showShown();
      break;
    case ui::Prop::Active:
      if (app_.activeForm() == &form_) requestActivation();
      break;
    case ui::Prop::Text:
      showTitle();
      break;
    default:
      break;  // the modal result ends the dialog loop, which watches it itself
  }
}

void FormView::showTitle() {
  // A form without a caption of its own shows the application's title, as the
  // window list and the task bar do.
  const std::string& caption = form_.text();
  setWindowTitle(toQt(caption.empty() ? app_.title() : caption));
}

void FormView::showShown() {
  if (!form_.shown()) {
    hide();
    return;
  }
  showTitle();
  const bool modal = app_.modalForm() == &form_;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (isVisible() && windowModality() == modality) return;
  // The modality of a window takes effect when it is shown.
  hide();
  setWindowModality(modality);
  if (modal) {
    // The dialog belongs to the window below it: closing it returns there.
    // It is shown before it is activated, so the active window is still the one below.
    const ui::Form* below = app_.activeForm() != &form_ ? app_.activeForm() : nullptr;
    winId();
    if (FormView* owner = below != nullptr ? findView(*below) : nullptr) {
      owner->winId();
      windowHandle()->setTransientParent(owner->windowHandle());
    }
  }
  show();
}

void FormView::requestActivation() {
  // Coalesced: the window that is active once the handlers have run is raised. While a
  // box or another dialog is open over the program it waits, so as not to cover it.
  if (activationPending_) return;
  activationPending_ = true;
  const bool covered = app_.modalOpen() && app_.modalForm() != &form_;
  QTimer::singleShot(covered ? 50 : 0, this, [this] {
    activationPending_ = false;
    if (app_.activeForm() != &form_ || !isVisible()) return;
    if (app_.modalOpen() && app_.modalForm() != &form_) {
      requestActivation();
      return;
    }
    raise();
    if (!isActiveWindow()) activateWindow();
  });
}

bool FormView::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && form_.shown() && app_.activeForm() != &form_ &&
      !app_.modalOpen()) {
    // The user brought this window to the front.
    perform(ui::Action{.kind = ui::ActionKind::Activate, .form = &form_});
  }
  return QWidget::event(event);
}

void FormView::closeEvent(QCloseEvent* event) {
  // The close box is the user's: the application decides what closes.
  event->ignore();
  perform(ui::Action{.kind = ui::ActionKind::Close, .form = &form_});
}

void FormView::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took presses the default button of the window.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    for (const auto& owned : form_.controls()) {
      if (owned->kind() != ui::Kind::Button) continue;
      auto& button = static_cast<ui::Button&>(*owned);
      if (button.isDefault() && button.showing() && button.usable()) {
        perform(ui::Action{.kind = ui::ActionKind::Click, .target = &button});
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

FormView* findView(const ui::Form& form) {
  FormView* any = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* view = dynamic_cast<FormView*>(widget);
    if (view == nullptr || &view->form() != &form) continue;
    if (view->isVisible()) return view;
    if (any == nullptr) any = view;
  }
  return any;
}

}  // namespace gui
