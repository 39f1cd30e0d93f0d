#include "gui/WindowDuties.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "gui/FormView.h"
#include "gui/Look.h"
#include "gui/WindowPlaces.h"

namespace gui {

WindowDuties::WindowDuties(QWidget& window, ui::Application& app, ui::Form& form, Perform perform)
    : window_(window), app_(&app), form_(&form), perform_(std::move(perform)) {
  window_.setWindowFlags(flagsOf(form.frame()));
  window_.setAttribute(Qt::WA_QuitOnClose, false);
}

Qt::WindowFlags WindowDuties::flagsOf(ui::Frame frame) {
  switch (frame) {
    case ui::Frame::Main:
      // Minimize, maximize and the system menu; the main window's close box ends the
      // program.
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    case ui::Frame::Fixed:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case ui::Frame::Dialog:
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case ui::Frame::Sizeable:
      break;
  }
  return Qt::Window;
}

bool WindowDuties::resizable(ui::Frame frame) {
  return frame == ui::Frame::Main || frame == ui::Frame::Sizeable;
}

WindowDuties::~WindowDuties() {
  if (places_ != nullptr && window_.isVisible()) places_->keep(form_->name(), window_);
}

void WindowDuties::place(QSize size, WindowPlaces* places) {
  bool restored = false;
  if (resizable(form_->frame())) {
    // The declared size is the least: below it controls would cover one another.
    window_.setMinimumSize(size);
    window_.resize(size);
    places_ = places;
    restored = places_ != nullptr && places_->restore(form_->name(), window_);
  } else {
    window_.setFixedSize(size);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!restored && screen != nullptr) {
    const QRect desk = screen->availableGeometry();
    window_.move(desk.x() + (desk.width() - window_.width()) / 2,
                 desk.y() + (desk.height() - window_.height()) / 2);
  }
  showTitle();
  showShown();
  if (app_->activeForm() == form_) requestActivation();
}

void WindowDuties::apply(const ui::Change& change) {
  switch (change.prop) {
    case ui::Prop::Shown:
      showShown();
      break;
    case ui::Prop::Active:
      if (app_->activeForm() == form_) requestActivation();
      break;
    case ui::Prop::Text:
      showTitle();
      break;
    default:
      break;  // the modal result ends the dialog loop, which watches it itself
  }
}

void WindowDuties::rebind(ui::Application& app, ui::Form& form) {
  app_ = &app;
  form_ = &form;
  showShown();
  showTitle();
  if (app_->activeForm() == form_) requestActivation();
}

void WindowDuties::setTitleBefore(QString before) {
  titleBefore_ = std::move(before);
  showTitle();
}

void WindowDuties::showTitle() {
  // A form without a caption of its own shows the application's title, as the
  // window list and the task bar do.
  const std::string& caption = form_->text();
  window_.setWindowTitle(titleBefore_ + toQt(caption.empty() ? app_->title() : caption));
}

void WindowDuties::showShown() {
  if (!form_->shown()) {
    if (places_ != nullptr && window_.isVisible()) places_->keep(form_->name(), window_);
    window_.hide();
    return;
  }
  showTitle();
  const bool modal = app_->modalForm() == form_;
  const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (window_.isVisible() && window_.windowModality() == modality) return;
  // The modality of a window takes effect when it is shown.
  window_.hide();
  window_.setWindowModality(modality);
  if (modal) {
    // The dialog belongs to the window below it: closing it returns there.
    // It is shown before it is activated, so the active window is still the one below.
    const ui::Form* below = app_->activeForm() != form_ ? app_->activeForm() : nullptr;
    window_.winId();
    if (QWidget* owner = below != nullptr ? windowOf(*below) : nullptr) {
      owner->winId();
      window_.windowHandle()->setTransientParent(owner->windowHandle());
    }
  }
  window_.show();
}

void WindowDuties::requestActivation() {
  // Coalesced: the window that is active once the handlers have run is raised. While a
  // box or another dialog is open over the program it waits, so as not to cover it.
  if (activationPending_) return;
  activationPending_ = true;
  const bool covered = app_->modalOpen() && app_->modalForm() != form_;
  QTimer::singleShot(covered ? 50 : 0, &window_, [this] {
    activationPending_ = false;
    if (app_->activeForm() != form_ || !window_.isVisible()) return;
    if (app_->modalOpen() && app_->modalForm() != form_) {
      requestActivation();
      return;
    }
    window_.raise();
    if (!window_.isActiveWindow()) window_.activateWindow();
  });
}

void WindowDuties::windowActivated() {
  if (form_->shown() && app_->activeForm() != form_ && !app_->modalOpen()) {
    // The user brought this window to the front.
    perform_(ui::Action{.kind = ui::ActionKind::Activate, .form = form_});
  }
}

void WindowDuties::closeRequested() {
  perform_(ui::Action{.kind = ui::ActionKind::Close, .form = form_});
}

}  // namespace gui
