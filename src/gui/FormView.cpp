#include "gui/FormView.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>

#include "gui/Look.h"

namespace gui {

// Tells when a screen reader comes on.
class ReaderWatch : public QAccessible::ActivationObserver {
 public:
  explicit ReaderWatch(std::function<void()> on) : on_(std::move(on)) {
    QAccessible::installActivationObserver(this);
  }
  ReaderWatch(const ReaderWatch&) = delete;
  ReaderWatch& operator=(const ReaderWatch&) = delete;
  ~ReaderWatch() override { QAccessible::removeActivationObserver(this); }
  void accessibilityActiveChanged(bool active) override {
    if (active) on_();
  }

 private:
  std::function<void()> on_;
};

FormView::FormView(ui::Application& app, ui::Form& form, QWidget* frame, WindowPlaces* places)
    : QWidget(frame), app_(&app), form_(&form) {
  applyLook(*this, form.look(), Surface::Face);
  if (frame == nullptr) {
    duties_ = std::make_unique<WindowDuties>(*this, app, form,
                                             [this](const ui::Action& a) { perform(a); });
  }

  // A screen reader walks the hidden controls too (it tells a user what a group holds
  // before it is shown): with one on, every widget is made at once.
  makeShown(QAccessible::isActive());
  reader_ = std::make_unique<ReaderWatch>([this] {
    if (!pending_) return;
    const std::size_t first = binders_.size();
    makeShown(true);
    settleMade(first);
  });
  for (const auto& binder : binders_) binder->refresh();
  linkLabels(0, binders_.size());
  orderTabs();
  observer_ = form.observe([this](const ui::Change& change) { onChange(change); });
  placeObserver_ = app.observeErrorPlace([this](const ui::Place& place) { focusPlace(place); });
  const ui::Rect& client = form.geometry();
  if (duties_ != nullptr) {
    duties_->place(QSize(client.width, client.height), places);
  } else {
    // Inside a frame: the frame's size follows the window's, never below the declared one.
    setMinimumSize(client.width, client.height);
  }
}

namespace {

bool inMenu(const ui::Control& control) {
  const ui::Control* parent = control.parent();
  return parent != nullptr &&
         (parent->kind() == ui::Kind::PopupMenu || parent->kind() == ui::Kind::MenuItem);
}

bool hasWidget(const ui::Control& control) {
  return control.kind() != ui::Kind::PopupMenu && control.kind() != ui::Kind::MenuItem &&
         control.kind() != ui::Kind::Form && !inMenu(control);
}

}  // namespace

void FormView::makeShown(bool all) {
  // Declaration order: a parent is always declared before its children.
  pending_ = false;
  for (const auto& owned : form_->controls()) {
    ui::Control& control = *owned;
    if (!hasWidget(control) || byControl_.contains(&control)) continue;
    Binder* parentBinder = nullptr;
    QWidget* parent = this;
    if (control.parent() != nullptr && control.parent() != form_) {
      const auto found = byControl_.find(control.parent());
      if (found == byControl_.end() || !(all || control.visible())) {
        pending_ = true;
        continue;
      }
      parentBinder = found->second;
      parent = parentBinder->container();
    } else if (!(all || control.visible())) {
      pending_ = true;
      continue;
    }
    add(control, parent, parentBinder);
  }
}

Binder* FormView::add(ui::Control& control, QWidget* parent, Binder* parentBinder) {
  auto owned = makeBinder(control, *this, parent, parentBinder);
  Binder* binder = owned.get();
  byControl_[&control] = binder;
  binders_.push_back(std::move(owned));
  // A page control's tabs keep their declared order, shown or not.
  if (control.kind() == ui::Kind::PageControl) {
    for (ui::Control* sheet : control.children()) {
      if (sheet->kind() == ui::Kind::TabSheet && !byControl_.contains(sheet)) {
        add(*sheet, binder->container(), binder);
      }
    }
  }
  return binder;
}

Binder* FormView::made(const ui::Control& control) {
  if (const auto found = byControl_.find(&control); found != byControl_.end()) {
    return found->second;
  }
  if (&control.form() != form_ || !hasWidget(control)) return nullptr;
  Binder* parentBinder = nullptr;
  QWidget* parent = this;
  if (control.parent() != nullptr && control.parent() != form_) {
    parentBinder = made(*control.parent());
    if (parentBinder == nullptr) return nullptr;
    // The container made just now may have made this control with it (a page's tab).
    if (const auto found = byControl_.find(&control); found != byControl_.end()) {
      return found->second;
    }
    parent = parentBinder->container();
  }
  const std::size_t first = binders_.size();
  Binder* binder = add(const_cast<ui::Control&>(control), parent, parentBinder);
  settleMade(first);
  return binder;
}

void FormView::settleMade(std::size_t first) {
  const std::size_t end = binders_.size();
  for (std::size_t i = first; i < end; ++i) {
    Binder& binder = *binders_[i];
    binder.refresh();
    const ui::Control& control = binder.control();
    if (control.kind() == ui::Kind::TabSheet || control.parent() == nullptr) continue;
    // Declared later is drawn over: the widget goes under its later siblings' widgets.
    const auto& siblings = control.parent()->children();
    const auto self = std::find(siblings.begin(), siblings.end(), &control);
    for (auto next = self == siblings.end() ? self : std::next(self); next != siblings.end();
         ++next) {
      if (const auto found = byControl_.find(*next); found != byControl_.end()) {
        binder.widget()->stackUnder(found->second->widget());
        break;
      }
    }
  }
  if (first == end) return;
  linkLabels(first, end);
  orderTabs();
  follow();
}

QSize FormView::sizeHint() const {
  const ui::Rect& client = form_->geometry();
  return {client.width, client.height};
}

void FormView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  follow();
}

void FormView::follow() {
  // What each container grew by beyond its declared size, in pixels across and down; a
  // parent is always declared before its children.
  const ui::Rect& client = form_->geometry();
  std::unordered_map<const ui::Control*, QSize> grown;
  grown.reserve(binders_.size() + 1);
  grown.emplace(form_,
                QSize(std::max(0, width() - client.width), std::max(0, height() - client.height)));
  for (const auto& binder : binders_) {
    const ui::Control& control = binder->control();
    const auto parent = grown.find(control.parent());
    if (parent == grown.end()) continue;
    const QSize by = parent->second;
    if (control.kind() == ui::Kind::TabSheet) {
      // A page fills its page control, which places it.
      grown.emplace(&control, by);
      continue;
    }
    const ui::Anchor& anchor = control.anchor();
    const QSize own(anchor.across == ui::Follow::Grow ? by.width() : 0,
                    anchor.down == ui::Follow::Grow ? by.height() : 0);
    grown.emplace(&control, own);
    const ui::Rect& r = control.geometry();
    const int left = r.left + (anchor.across == ui::Follow::Move ? by.width() : 0);
    const int top = r.top + (anchor.down == ui::Follow::Move ? by.height() : 0);
    const QRect place(left, top, r.width + own.width(), r.height + own.height());
    if (binder->widget()->geometry() != place) binder->widget()->setGeometry(place);
  }
}

FormView::~FormView() {
  form_->unobserve(observer_);
  app_->unobserveErrorPlace(placeObserver_);
}

void FormView::rebind(ui::Application& app, ui::Form& form) {
  form_->unobserve(observer_);
  app_->unobserveErrorPlace(placeObserver_);
  app_ = &app;
  form_ = &form;
  std::unordered_map<const ui::Control*, Binder*> byControl;
  shownAgain_ = 0;
  for (const auto& binder : binders_) {
    ui::Control* control = form.find(binder->control().name());
    if (control == nullptr) continue;  // the same program: never so
    if (binder->rebind(*control)) ++shownAgain_;
    byControl[control] = binder.get();
  }
  byControl_ = std::move(byControl);
  // What the new program shows that the old one hid.
  const std::size_t first = binders_.size();
  makeShown(QAccessible::isActive());
  settleMade(first);
  observer_ = form.observe([this](const ui::Change& change) { onChange(change); });
  placeObserver_ = app.observeErrorPlace([this](const ui::Place& place) { focusPlace(place); });
  if (duties_ != nullptr) duties_->rebind(app, form);
}

namespace {

// The controls inside a container as the eye reads them: row by row from the top (tops
// less than half a row apart are one row), each row from the left; a container within
// is read through where it stands.
void readingOrder(const ui::Control& container, std::vector<const ui::Control*>& out) {
  std::vector<const ui::Control*> children(container.children().begin(),
                                           container.children().end());
  constexpr int kHalfRow = 12;  // pixels
  std::stable_sort(children.begin(), children.end(), [](const auto* a, const auto* b) {
    const ui::Rect& ra = a->geometry();
    const ui::Rect& rb = b->geometry();
    if (std::abs(ra.top - rb.top) >= kHalfRow) return ra.top < rb.top;
    return ra.left < rb.left;
  });
  for (const ui::Control* child : children) {
    if (child->children().empty()) {
      out.push_back(child);
    } else {
      readingOrder(*child, out);
    }
  }
}

}  // namespace

void FormView::orderTabs() {
  std::vector<const ui::Control*> order;
  for (const ui::Control* entry : form_->tabOrder()) {
    if (entry->children().empty()) {
      order.push_back(entry);
    } else {
      readingOrder(*entry, order);
    }
  }
  QWidget* previous = nullptr;
  for (const ui::Control* c : order) {
    QWidget* w = madeWidgetOf(*c);
    if (w == nullptr || (w->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, w);
    previous = w;
  }
}

void FormView::linkLabels(std::size_t first, std::size_t end) {
  // A screen reader on Linux names a combo box by its chosen item and finds its label
  // only through the label's buddy (labelled-by); an edit is read with it the same way.
  // The named control's widget is made with its label's if not made yet.
  for (std::size_t i = first; i < end; ++i) {
    const Binder& binder = *binders_[i];
    if (binder.control().kind() != ui::Kind::Label) continue;
    const ui::Control* named = static_cast<const ui::Label&>(binder.control()).focusControl();
    auto* label = qobject_cast<QLabel*>(binder.widget());
    if (named != nullptr && label != nullptr) label->setBuddy(widgetOf(*named));
  }
}

void FormView::focusPlace(const ui::Place& place) {
  if (place.control == nullptr || &place.control->form() != form_) return;
  QWidget* w = madeWidgetOf(*place.control);
  if (w == nullptr || !w->isVisible() || !w->isEnabled()) return;
  focusPlaced_ = true;
  w->window()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
  if (auto* grid = qobject_cast<QTableWidget*>(w)) {
    grid->setCurrentCell(place.row, place.col);
    grid->scrollToItem(grid->item(place.row, place.col));
  }
}

QWidget* FormView::widgetOf(const ui::Control& control) const {
  if (&control == form_) return const_cast<FormView*>(this);
  // Asking for a widget makes it: the view looks the same, the widget is only earlier.
  Binder* binder = const_cast<FormView*>(this)->made(control);
  return binder == nullptr ? nullptr : binder->widget();
}

QWidget* FormView::madeWidgetOf(const ui::Control& control) const {
  if (&control == form_) return const_cast<FormView*>(this);
  const auto found = byControl_.find(&control);
  return found == byControl_.end() ? nullptr : found->second->widget();
}

QWidget* FormView::widgetOf(const std::string& name) const {
  const ui::Control* control = form_->find(name);
  return control == nullptr ? nullptr : widgetOf(*control);
}

ui::Outcome FormView::perform(const ui::Action& action) {
  ++actions_;
  // A handler that disables and enables controls on the way must not take the focus
  // from where the user works: a choice in a combo box keeps the focus there.
  const QPointer<QWidget> focused = QApplication::focusWidget();
  focusPlaced_ = false;
  last_ = route_ ? route_(action) : app_->perform(action);
  if (!focusPlaced_ && focused != nullptr && focused->window() == window() &&
      focused->isVisible() && focused->isEnabled() && QApplication::focusWidget() != focused) {
    focused->setFocus(Qt::OtherFocusReason);
  }
  return last_;
}

void FormView::onChange(const ui::Change& change) {
  if (change.prop == ui::Prop::Focus) {
    // Where the user works next, kept when the action that asked for it ends.
    QWidget* w = madeWidgetOf(change.control);
    if (w != nullptr && !w->isHidden() && w->isEnabled()) {
      w->setFocus(Qt::OtherFocusReason);
      focusPlaced_ = true;
    }
    return;
  }
  if (&change.control != form_) {
    const auto found = byControl_.find(&change.control);
    if (found != byControl_.end()) found->second->apply(change);
    if (change.prop == ui::Prop::Visible && pending_ && change.control.visible()) {
      const std::size_t first = binders_.size();
      makeShown(QAccessible::isActive());
      settleMade(first);
    }
    // A label that changes its caption renames the control it names, and those beside
    // it whose names it tells apart.
    if (change.prop == ui::Prop::Text && change.control.kind() == ui::Kind::Label &&
        change.control.parent() != nullptr) {
      for (const ui::Control* sibling : change.control.parent()->children()) {
        const auto beside = byControl_.find(sibling);
        if (beside != byControl_.end()) beside->second->showName();
      }
    }
    return;
  }
  if (duties_ != nullptr) duties_->apply(change);
}

bool FormView::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && duties_ != nullptr) duties_->windowActivated();
  return QWidget::event(event);
}

void FormView::closeEvent(QCloseEvent* event) {
  // The close box is the user's: the application decides what closes.
  event->ignore();
  if (duties_ != nullptr) duties_->closeRequested();
}

void FormView::keyPressEvent(QKeyEvent* event) {
  // Enter that no control took presses the default button of the window, Escape its
  // cancel button.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  if ((enter || escape) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    for (const auto& owned : form_->controls()) {
      if (owned->kind() != ui::Kind::Button) continue;
      auto& button = static_cast<ui::Button&>(*owned);
      const bool pressed = enter ? button.isDefault() : button.isCancel();
      if (pressed && button.showing() && button.usable()) {
        perform(ui::Action{.kind = ui::ActionKind::Click, .target = &button});
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

namespace {

// The view of `form` in a top-level window, the window itself or a widget inside it.
// FormView has no meta-object of its own, so findChild<FormView*> would take any widget
// for one: the views are told apart by dynamic_cast.
FormView* viewIn(QWidget* top, const ui::Form& form) {
  auto* view = dynamic_cast<FormView*>(top);
  if (view != nullptr && &view->form() == &form) return view;
  for (QWidget* child : top->findChildren<QWidget*>()) {
    view = dynamic_cast<FormView*>(child);
    if (view != nullptr && &view->form() == &form) return view;
  }
  return nullptr;
}

}  // namespace

FormView* findView(const ui::Form& form) {
  FormView* any = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    FormView* view = viewIn(widget, form);
    if (view == nullptr) continue;
    if (view->window()->isVisible()) return view;
    if (any == nullptr) any = view;
  }
  return any;
}

QWidget* windowOf(const ui::Form& form) {
  FormView* view = findView(form);
  return view != nullptr ? view->window() : nullptr;
}

}  // namespace gui
