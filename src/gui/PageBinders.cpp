// The page control with its tabs.
#include <QTabBar>
#include <QTabWidget>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

class PageControlBinder : public WidgetBinder<QTabWidget, ui::PageControl> {
 public:
  PageControlBinder(ui::PageControl& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QTabWidget(parent)) {
    // Code sets the tab with the signals blocked: a change that arrives is the user's
    // (a click on a tab or the keys of the tab bar).
    QObject::connect(w(), &QTabWidget::currentChanged, context(), [this](int index) {
      if (index >= 0) perform(ui::Action{.kind = ui::ActionKind::Pick, .index = index});
    });
  }

  QTabWidget* tabs() const { return w(); }

 protected:
  void showState() override {
    const QSignalBlocker quiet(w());
    const int active = c().activePageIndex();
    if (active >= 0 && active < w()->count() && w()->currentIndex() != active) {
      w()->setCurrentIndex(active);
    }
  }
};

// A tab: its page holds the controls of the sheet; the tab widget places the page.
class TabSheetBinder : public WidgetBinder<QWidget> {
 public:
  TabSheetBinder(ui::Control& c, FormView& v, QWidget* parent, PageControlBinder* pages)
      : WidgetBinder(c, v, new QWidget(parent)), pages_(pages) {
    if (pages_ != nullptr) {
      const QSignalBlocker quiet(pages_->tabs());
      pages_->tabs()->addTab(w(), literalCaption(c.text()));
    }
  }

 protected:
  void showText() override {
    if (const int i = index(); i >= 0) {
      pages_->tabs()->setTabText(i, literalCaption(control().text()));
    }
  }
  void showEnabled() override {
    if (const int i = index(); i >= 0) pages_->tabs()->setTabEnabled(i, control().enabled());
    w()->setEnabled(control().enabled());
  }
  void showVisible() override {
    if (const int i = index(); i >= 0) {
      const QSignalBlocker quiet(pages_->tabs());
      pages_->tabs()->setTabVisible(i, control().visible());
    }
  }

 private:
  int index() const { return pages_ != nullptr ? pages_->tabs()->indexOf(w()) : -1; }
  PageControlBinder* pages_;
};

}  // namespace

std::unique_ptr<Binder> makePageControlBinder(ui::PageControl& c, FormView& v, QWidget* parent) {
  return std::make_unique<PageControlBinder>(c, v, parent);
}

std::unique_ptr<Binder> makeTabSheetBinder(ui::Control& c, FormView& v, QWidget* parent,
                                           Binder* pages) {
  return std::make_unique<TabSheetBinder>(c, v, parent, dynamic_cast<PageControlBinder*>(pages));
}

}  // namespace gui
