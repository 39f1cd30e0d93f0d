/*
 * Frames a form's view in a window and keeps its status line in step with the application.
 * Observers registered on the form and the application bring in changes, page reports and status
 * texts; the window's own duties go to a helper object. Reports, exports and application messages
 * share one status label, and a flag records whether the application's text holds it. Rebinding
 * moves the observers, the view and the helper to another program together.
 */
#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QLayout>
#include <QStatusBar>
#include <QUrl>

#include "gui/Look.h"

namespace gui {

MainWindow::MainWindow(ui::Application& app, ui::Form& form)
    : app_(&app),
      form_(&form),
      view_(new FormView(app, form, this)),
      status_(new QLabel),
      open_(new QPushButton(QStringLiteral("Открыть отчет"))),
      structure_(new QPushButton(QStringLiteral("Структура платы"))),
      openWritten_(new QPushButton(QStringLiteral("Открыть"))),
      duties_(*this, app, form, [this](const ui::Action& a) { view_->perform(a); }) {
  setCentralWidget(view_);
  statusBar()->setSizeGripEnabled(false);
  status_->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(status_, 1);
  statusBar()->addPermanentWidget(openWritten_);
  statusBar()->addPermanentWidget(open_);
  statusBar()->addPermanentWidget(structure_);
  for (QPushButton* button : {open_, structure_, openWritten_}) button->setVisible(false);
  QObject::connect(open_, &QPushButton::clicked, this, [this] { openFile(page_); });
  QObject::connect(openWritten_, &QPushButton::clicked, this, [this] { openFile(written_); });
  // The frame is never smaller than its contents at their declared size, bars included.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
  observe();
}

void MainWindow::place(WindowPlaces* places) {
  duties_.place(sizeHint(), places);
}

MainWindow::~MainWindow() {
  form_->unobserve(observer_);
  app_->unobservePages(pagesObserver_);
  app_->unobserveStatus(statusObserver_);
}

void MainWindow::observe() {
  observer_ = form_->observe([this](const ui::Change& change) {
    // Changes of other controls are passed over here; only those of the form itself concern the
    // window.
    if (&change.control == form_) duties_.apply(change);
  });
  pagesObserver_ = app_->observePages([this](const ui::PagesReport& r) { showPages(r); });
  statusObserver_ = app_->observeStatus([this](const std::string& text) { showStatus(text); });
}

void MainWindow::rebind(ui::Application& app, ui::Form& form) {
  // The observer numbers belong to the old form and application, so they are given back before the
  // pointers change and observe() overwrites them.
  form_->unobserve(observer_);
  app_->unobservePages(pagesObserver_);
  app_->unobserveStatus(statusObserver_);
  app_ = &app;
  form_ = &form;
  view_->rebind(app, form);
  observe();
  duties_.rebind(app, form);
}

void MainWindow::openFile(const QString& file) const {
  // Without a program for it the desktop says nothing: the user must learn where it is.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
    app_->showMessage("Не удалось открыть «" + fromQt(QDir::toNativeSeparators(file)) + "»");
  }
}

void MainWindow::showWritten(const QString& text, const QString& file) {
  statusShown_ = false;
  status_->setText(text);
  written_ = file;
  openWritten_->setVisible(true);
}

// After a report's line the flag is false, so an empty text returns early; after "abc" from the
// application it is true, and an empty text clears the label.
void MainWindow::showStatus(const std::string& text) {
  // An empty line takes away only a line of its own kind: what the reports wrote stays.
  if (text.empty() && !statusShown_) return;
  status_->setText(toQt(text));
  statusShown_ = !text.empty();
}

void MainWindow::showPages(const ui::PagesReport& report) {
  statusShown_ = false;
  status_->setText(toQt(ui::pagesStatus(report)));
  openWritten_->setVisible(false);
  // Joined without a separator, so the folder must end in one: "out/" and "a.html" give
  // "out/a.html". With no page to open, the button stays hidden.
  page_ = toQt(report.folder + report.openPage);
  open_->setVisible(!report.openPage.empty());
  structure_->setVisible(true);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) duties_.windowActivated();
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box is the user's: the application decides what closes.
  event->ignore();
  // With no callback set, the request goes straight on to the duties.
  if (mayClose_ && !mayClose_()) return;
  duties_.closeRequested();
}

}  // namespace gui
