#include "gui/Desktop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>

#include "gui/Look.h"

namespace gui {

QString messageText(const std::string& text) {
  QString shown = toQt(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

void Modals::showMessage(const std::string& text) {
  QWidget* over = nullptr;
  if (app_ != nullptr && app_->activeForm() != nullptr) {
    QWidget* window = windowOf(*app_->activeForm());
    if (window != nullptr && window->isVisible()) over = window;
  }
  QMessageBox box(QMessageBox::Critical, toQt(app_ != nullptr ? app_->title() : std::string()),
                  messageText(text), QMessageBox::Ok, over);
  box.setTextFormat(Qt::PlainText);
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
  if (!done()) loop.exec(QEventLoop::DialogExec);
  dialog.unobserve(watch);
}

Desktop::Desktop(ui::Application& app) : app_(&app) {
  for (ui::Form* form : app.forms()) {
    if (form == app.mainForm()) {
      main_ = std::make_unique<MainWindow>(app, *form);
    } else {
      views_.push_back(std::make_unique<FormView>(app, *form));
    }
  }
  watchMain();
}

Desktop::~Desktop() {
  if (ui::Form* main = app_->mainForm()) main->unobserve(mainObserver_);
}

void Desktop::watchMain() {
  if (ui::Form* main = app_->mainForm()) {
    mainObserver_ = main->observe([main](const ui::Change& change) {
      if (&change.control == main && change.prop == ui::Prop::Shown && !main->shown()) {
        QCoreApplication::quit();
      }
    });
  }
}

void Desktop::rebind(ui::Application& app) {
  if (ui::Form* main = app_->mainForm()) main->unobserve(mainObserver_);
  const std::vector<ui::Form*> before = app_->forms();
  app_ = &app;
  const std::vector<ui::Form*>& now = app.forms();
  for (std::size_t i = 0; i < before.size() && i < now.size(); ++i) {
    if (main_ != nullptr && &main_->view().form() == before[i]) {
      main_->rebind(app, *now[i]);
    } else if (FormView* shown = view(*before[i])) {
      shown->rebind(app, *now[i]);
    }
  }
  watchMain();
}

void Desktop::setRoute(const FormView::Route& route) {
  if (main_ != nullptr) main_->view().setRoute(route);
  for (const auto& each : views_) each->setRoute(route);
}

FormView* Desktop::view(const ui::Form& form) const {
  if (main_ != nullptr && &main_->view().form() == &form) return &main_->view();
  for (const auto& view : views_) {
    if (&view->form() == &form) return view.get();
  }
  return nullptr;
}

}  // namespace gui
