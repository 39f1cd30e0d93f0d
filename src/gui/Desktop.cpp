/*
 * Pairs the application's forms with windows and runs its modal boxes and dialogs. The main form
 * gets its MainWindow at construction; any other form gets a FormView when it is first shown or
 * when view() asks for it. Observers on the forms drive this, and they must be removed before a
 * form is let go. rebind() moves the existing windows to the forms of a replacement application,
 * while route_ and made_ are kept for views made later.
 */
#include "gui/Desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>

#include "gui/Look.h"

namespace gui {

QString messageText(const std::string& text) {
  QString shown = toQt(text);
  // The pair goes first: replacing lone "\r" before it would turn "a\r\nb" into "a\n\nb".
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void Modals::showMessage(const std::string& text, const std::string& where) {
  QWidget* over = nullptr;
  if (app_ != nullptr && app_->activeForm() != nullptr) {
    // A hidden window is not used as the parent; the box then stands alone.
    QWidget* window = windowOf(*app_->activeForm());
    if (window != nullptr && window->isVisible()) over = window;
  }
  QMessageBox box(QMessageBox::Critical, toQt(app_ != nullptr ? app_->title() : std::string()),
                  messageText(text), QMessageBox::Ok, over);
  // Keeps text that looks like markup from being rendered as rich text.
  box.setTextFormat(Qt::PlainText);
  if (!where.empty()) box.setInformativeText(toQt(where));
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

void Modals::runModal(ui::Form& dialog) {
  // The view showed the dialog modally when the application showed it.
  if (findView(dialog) == nullptr) return;
  QEventLoop loop;
  auto done = [&dialog] {
    return dialog.modalResult() != ui::ModalResult::None || !dialog.shown();
  };
  const int watch = dialog.observe([&](const ui::Change& change) {
    if (&change.control == &dialog && done()) loop.quit();
  });
  // The dialog may be over already, and a quit() before exec() has no effect, so the loop would
  // never end.
  if (!done()) loop.exec(QEventLoop::DialogExec);
  // The observer refers to loop and done, which die with this call.
  dialog.unobserve(watch);
}

Desktop::Desktop(ui::Application& app, MainShown shown) : app_(&app) {
  for (ui::Form* form : app.forms()) {
    if (form == app.mainForm()) {
      main_ = std::make_unique<MainWindow>(app, *form);
    } else {
      others_.push_back(Other{.form = form});
    }
  }
  for (Other& other : others_) watch(other);
  watchMain();
  if (shown == MainShown::Now) showMain();
}

void Desktop::showMain() {
  if (main_ != nullptr) main_->place(places_);
}

Desktop::~Desktop() {
  // The observers of the other forms hold this, so the forms must still be alive here to drop
  // them.
  if (ui::Form* main = app_->mainForm()) main->unobserve(mainObserver_);
  for (Other& other : others_) other.form->unobserve(other.observer);
}

void Desktop::watchMain() {
  if (ui::Form* main = app_->mainForm()) {
    mainObserver_ = main->observe([main](const ui::Change& change) {
      // Hiding the main form ends the program's event loop.
      if (&change.control == main && change.prop == ui::Prop::Shown && !main->shown()) {
        QCoreApplication::quit();
      }
    });
  }
}

void Desktop::watch(Other& other) {
  ui::Form* form = other.form;
  // The window is made as its form is shown, before the observers that come after this
  // one are told: the view then shows the form as it stands and hears what follows.
  other.observer = form->observe([this, form](const ui::Change& change) {
    if (&change.control != form || change.prop != ui::Prop::Shown || !form->shown()) return;
    // Looked up by form, and made only if view() has not made it earlier.
    for (Other& each : others_) {
      if (each.form == form && each.view == nullptr) make(each);
    }
  });
  if (form->shown() && other.view == nullptr) make(other);
}

FormView& Desktop::make(Other& other) const {
  other.view = std::make_unique<FormView>(*app_, *other.form, nullptr, places_);
  // Set before made_ runs, so the callback gets a view that already has its route.
  if (route_) other.view->setRoute(route_);
  if (made_) made_(*other.form, *other.view);
  return *other.view;
}

void Desktop::rebind(ui::Application& app) {
  // Done while app_ is still the old application, which must be alive, because the observer's
  // number belongs to its main form.
  if (ui::Form* main = app_->mainForm()) main->unobserve(mainObserver_);
  const std::vector<ui::Form*> before = app_->forms();
  app_ = &app;
  const std::vector<ui::Form*>& now = app.forms();
  // Forms are paired by position, so both applications must list them in the same order: the
  // window of old form 2 goes to new form 2.
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i) {
    if (main_ != nullptr && &main_->view().form() == before[i]) {
      main_->rebind(app, *now[i]);
      continue;
    }
    for (Other& other : others_) {
      if (other.form != before[i]) continue;
      other.form->unobserve(other.observer);
      other.form = now[i];
      if (other.view != nullptr) other.view->rebind(app, *now[i]);
      // Watched after its view is rebound: a form already shown keeps that view, and one shown
      // without a view gets it now.
      watch(other);
    }
  }
  watchMain();
}

void Desktop::setRoute(const FormView::Route& route) {
  route_ = route;
  if (main_ != nullptr) main_->view().setRoute(route);
  for (const Other& other : others_) {
    if (other.view != nullptr) other.view->setRoute(route);
  }
}

void Desktop::onMade(Made made) {
  made_ = std::move(made);
  if (!made_) return;
  // Views that exist are reported at once and later ones by make(); the main window's view is not
  // reported.
  for (const Other& other : others_) {
    if (other.view != nullptr) made_(*other.form, *other.view);
  }
}

FormView* Desktop::view(const ui::Form& form) const {
  if (main_ != nullptr && &main_->view().form() == &form) return &main_->view();
  for (Other& other : others_) {
    // Makes the view even for a form not yet shown, so null means the form is not one of this
    // desktop's.
    if (other.form == &form) return other.view != nullptr ? other.view.get() : &make(other);
  }
  return nullptr;
}

}  // namespace gui
