// Labels, boxes, panels and the buttons: what shows a caption and takes a click.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "gui/BinderKinds.h"
#include "gui/EntryNote.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

class LabelBinder : public WidgetBinder<QLabel> {
 public:
  LabelBinder(ui::Control& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QLabel(parent)) {
    w()->setTextFormat(Qt::PlainText);
    w()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w()->setWordWrap(c.look().wordWrap);
  }

 protected:
  void showText() override {
    QString text = toQt(control().text());
    // A long path has no blanks to break at: it may break after each separator.
    if (w()->wordWrap()) text.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
    w()->setText(text);
  }
};

// The popup menu of a box or a panel on a right click: the control's own, or that of
// the nearest container that carries one, as a right click on a caption inside a group
// box opens the group box's menu.
class PopupHost {
 public:
  // The binder's control is read when the menu opens and again when an item is chosen:
  // the program may have been replaced in between.
  static void attach(QWidget* widget, QObject* context, const Binder& binder, FormView& view) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, context,
                     [widget, &binder, &view](const QPoint& pos) {
                       open(widget, binder, view, widget->mapToGlobal(pos));
                     });
  }

 private:
  static ui::Control* hostOf(const Binder& binder) {
    ui::Control* host = &binder.control();
    while (host != nullptr && host->popupMenu() == nullptr) host = host->parent();
    return host;
  }
  static void open(QWidget* widget, const Binder& binder, FormView& view, const QPoint& at) {
    const ui::Control* host = hostOf(binder);
    if (host == nullptr) return;
    auto* menu = new QMenu(widget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (ui::MenuItem* item : host->popupMenu()->items()) {
      if (!item->visible()) continue;
      QAction* action = menu->addAction(literalCaption(item->text()));
      action->setEnabled(item->enabled());
      const std::string text = item->text();
      const bool asks = item->asksNote();
      QObject::connect(action, &QAction::triggered, menu, [widget, &binder, &view, text, asks] {
        ui::Control* now = hostOf(binder);
        if (now == nullptr) return;
        if (asks) {
          askNote(widget, view, *now);
        } else {
          view.perform(ui::Action{.kind = ui::ActionKind::Popup, .target = now, .text = text});
        }
      });
    }
    menu->popup(at);
  }
};

class GroupBoxBinder : public WidgetBinder<QGroupBox> {
 public:
  GroupBoxBinder(ui::Control& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QGroupBox(parent)) {
    PopupHost::attach(w(), context(), *this, v);
  }

 protected:
  void showText() override { w()->setTitle(literalCaption(control().text())); }
};

// A panel without bevel; a caption, if it has one, stands in its middle.
class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }
  QString caption;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, caption);
  }
};

class PanelBinder : public WidgetBinder<PanelWidget> {
 public:
  PanelBinder(ui::Control& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new PanelWidget(parent)) {
    PopupHost::attach(w(), context(), *this, v);
  }

 protected:
  void showText() override {
    w()->caption = toQt(control().text());
    w()->update();
  }
};

class ButtonBinder : public WidgetBinder<QPushButton, ui::Button> {
 public:
  ButtonBinder(ui::Button& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QPushButton(parent)) {
    // A focused button leaves Enter to its window, which presses its default button.
    w()->setAutoDefault(false);
    QObject::connect(w(), &QPushButton::clicked, context(),
                     [this] { perform(ui::Action{.kind = ui::ActionKind::Click}); });
  }

 protected:
  void showText() override { w()->setText(literalCaption(control().text())); }
  void showState() override { w()->setDefault(c().isDefault()); }
};

// A check box or radio button that takes a click anywhere in its place, not only on its
// mark and caption.
template <class Base>
class WholeButton : public Base {
 public:
  using Base::Base;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

// Check boxes and radio buttons: the state is the control's; the button's own toggling
// on a click is undone at once if the application refuses the click.
template <class Control, class Button>
class ToggleBinder : public WidgetBinder<Button, Control> {
 public:
  ToggleBinder(Control& c, FormView& v, QWidget* parent)
      : WidgetBinder<Button, Control>(c, v, new Button(parent)) {
    this->w()->setAutoExclusive(false);  // the control unchecks its siblings itself
    QObject::connect(this->w(), &Button::clicked, this->context(),
                     [this] { this->perform(ui::Action{.kind = ui::ActionKind::Click}); });
  }

 protected:
  void showText() override { this->w()->setText(literalCaption(this->c().text())); }
  void showState() override {
    const QSignalBlocker quiet(this->w());
    this->w()->setChecked(this->c().checked());
  }
};

}  // namespace

std::unique_ptr<Binder> makeLabelBinder(ui::Control& c, FormView& v, QWidget* parent) {
  return std::make_unique<LabelBinder>(c, v, parent);
}
std::unique_ptr<Binder> makeGroupBoxBinder(ui::Control& c, FormView& v, QWidget* parent) {
  return std::make_unique<GroupBoxBinder>(c, v, parent);
}
std::unique_ptr<Binder> makePanelBinder(ui::Control& c, FormView& v, QWidget* parent) {
  return std::make_unique<PanelBinder>(c, v, parent);
}
std::unique_ptr<Binder> makeButtonBinder(ui::Button& c, FormView& v, QWidget* parent) {
  return std::make_unique<ButtonBinder>(c, v, parent);
}
std::unique_ptr<Binder> makeCheckBoxBinder(ui::CheckBox& c, FormView& v, QWidget* parent) {
  return std::make_unique<ToggleBinder<ui::CheckBox, WholeButton<QCheckBox>>>(c, v, parent);
}
std::unique_ptr<Binder> makeRadioButtonBinder(ui::RadioButton& c, FormView& v, QWidget* parent) {
  return std::make_unique<ToggleBinder<ui::RadioButton, WholeButton<QRadioButton>>>(c, v, parent);
}

}  // namespace gui
