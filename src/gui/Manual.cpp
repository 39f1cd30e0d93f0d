#include "gui/Manual.h"

#include <QApplication>

#include "app/Help.h"
#include "gui/Look.h"

namespace gui {

namespace {

// The control of the form whose widget holds `focus`: of the controls whose widgets
// contain it, the one declared last, as a control is declared after its container.
const ui::Control* controlHolding(const FormView& view, const QWidget* focus) {
  const ui::Control* found = nullptr;
  if (focus == nullptr) return found;
  for (const auto& control : view.form().controls()) {
    // The focus is in a widget made already: the others are not asked for (which would
    // make them).
    const QWidget* widget = view.madeWidgetOf(*control);
    if (widget != nullptr && (widget == focus || widget->isAncestorOf(focus))) {
      found = control.get();
    }
  }
  return found;
}

}  // namespace

Manual::Manual(document::Session& session, Desktop& desktop,
               std::function<void(const std::string&)> say)
    : session_(session), desktop_(desktop), say_(std::move(say)) {
  // A dialog's window is made as it is first shown, and gets its F1 then.
  desktop_.onMade([this](const ui::Form& form, FormView& view) {
    if (form.frame() != ui::Frame::Dialog) return;
    QWidget* window = view.window();
    auto* key = new QAction(window);
    key->setShortcut(QKeySequence::HelpContents);
    key->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(key, &QAction::triggered, key, [this] { showForFocus(); });
    window->addAction(key);
    dialogKeys_.push_back(key);
  });
}

Manual::~Manual() {
  desktop_.onMade({});
  for (QAction* key : dialogKeys_) delete key;
  delete window_.data();
}

std::filesystem::path Manual::folder() const {
  return app::manualFolder(std::filesystem::path(session_.program().tsave.ProgramFolder()));
}

void Manual::showForFocus() {
  const app::Program& program = session_.program();
  const ui::Form* form = program.app.activeForm();
  QWidget* active = QApplication::activeWindow();
  // F1 in the help window leaves the reader where they are.
  if (active != nullptr && active == window_.data()) return;
  // The window the user is in, when it is a form's; the help window itself keeps the
  // section of the form the program has active.
  for (ui::Form* each : program.app.forms()) {
    if (windowOf(*each) == active && active != nullptr) form = each;
  }
  if (form == nullptr) form = program.app.mainForm();
  const FormView* view = desktop_.view(*form);
  const ui::Control* focus =
      view != nullptr ? controlHolding(*view, QApplication::focusWidget()) : nullptr;
  QWidget* over = program.app.modalOpen() ? windowOf(*form) : nullptr;
  show(toQt(app::helpTopicFor(program, *form, focus)), over);
}

void Manual::show(const QString& topic, QWidget* over) {
  if (window_ == nullptr) window_ = new HelpWindow;
  // Under a modal dialog the help window must be the dialog's to take input.
  if (window_->parentWidget() != over) {
    const QRect place = window_->geometry();
    window_->setParent(over, Qt::Window);
    window_->setGeometry(place);
  }
  const std::filesystem::path page = folder() / app::kManualPage;
  if (!window_->showTopic(toQt(page.string()), topic)) {
    say_("Не удалось открыть руководство «" + page.string() + "»");
  }
}

}  // namespace gui
