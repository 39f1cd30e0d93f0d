// Single-line edits.
#include <QLineEdit>
#include <QMenu>

#include "gui/BinderKinds.h"
#include "gui/EditKeys.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

class EditBinder : public WidgetBinder<QLineEdit> {
 public:
  EditBinder(ui::Control& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QLineEdit(parent)) {
    // textEdited comes from the user's typing only, never from setText.
    QObject::connect(w(), &QLineEdit::textEdited, context(), [this](const QString& text) {
      perform(ui::Action{.kind = ui::ActionKind::Type, .text = fromQt(text)});
    });
    // Where Enter performs a menu item, the edit's own menu offers it first.
    if (ui::enterAction(c)) {
      w()->setContextMenuPolicy(Qt::CustomContextMenu);
      QObject::connect(w(), &QWidget::customContextMenuRequested, context(),
                       [this](const QPoint& at) { openMenu(at); });
    }
  }

 protected:
  void showText() override {
    const QString text = toQt(control().text());
    // The text the user is typing is the control's already: the cursor stays put.
    if (w()->text() == text) return;
    const QSignalBlocker quiet(w());
    w()->setText(text);
  }

 private:
  void openMenu(const QPoint& at) {
    const auto action = ui::enterAction(*control_);
    if (!action) return;
    QMenu* menu = editMenu(*w());
    QAction* add = new QAction(literalCaption(action->text), menu);
    // Looked up again when chosen: while the menu is open an undo may replace the
    // program, and with it the group box the item was offered for.
    QObject::connect(add, &QAction::triggered, menu, [this] {
      if (const auto chosen = ui::enterAction(*control_)) view_.perform(*chosen);
      refresh();
    });
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    menu->insertAction(first, add);
    menu->insertSeparator(first);
    menu->popup(w()->mapToGlobal(at));
  }
};

}  // namespace

std::unique_ptr<Binder> makeEditBinder(ui::Control& c, FormView& v, QWidget* parent) {
  return std::make_unique<EditBinder>(c, v, parent);
}
}  // namespace gui
