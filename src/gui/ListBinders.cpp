// Pick-only lists: combo boxes and drive lists that drop down, and list boxes.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

QStringList itemsOf(const ui::ItemList& list) {
  QStringList items;
  for (const std::string& item : list.items()) items.push_back(toQt(item));
  return items;
}

// The dropped-down list is as wide as its widest item, so no item is cut. It is measured
// as it drops down: measuring every item of every combo box when the window was made and
// at each change of the items was a fifth of making the main window.
class DropDown : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override {
    const QFontMetrics metrics(view()->font());
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
      widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
    }
    const int frame = 2 * view()->frameWidth() + 16;
    view()->setMinimumWidth(std::max(width(), widest + frame));
    QComboBox::showPopup();
  }
};

class ComboBoxBinder : public WidgetBinder<QComboBox, ui::ItemList> {
 public:
  ComboBoxBinder(ui::ItemList& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new DropDown(parent)) {
    w()->setEditable(false);
    // activated: the user's pick, even of the item already chosen; never by code.
    QObject::connect(w(), &QComboBox::activated, context(), [this](int index) {
      perform(ui::Action{.kind = ui::ActionKind::Pick, .index = index});
    });
  }

 protected:
  void showState() override {
    const QSignalBlocker quiet(w());
    const QStringList items = itemsOf(c());
    if (shownItems() != items) {
      w()->clear();
      w()->addItems(items);
    }
    showIndex();
  }
  void showChange(const ui::Change& change) override {
    if (change.prop == ui::Prop::ItemAdded && change.index == w()->count() &&
        change.index < static_cast<int>(c().items().size())) {
      const QSignalBlocker quiet(w());
      w()->addItem(toQt(c().items()[static_cast<std::size_t>(change.index)]));
      showIndex();  // a first item added to an empty combo box is not chosen by that
      return;
    }
    showState();
  }
  void showText() override { showState(); }

 private:
  QStringList shownItems() const {
    QStringList items;
    for (int i = 0; i < w()->count(); ++i) items.push_back(w()->itemText(i));
    return items;
  }
  void showIndex() {
    const QSignalBlocker quiet(w());
    if (w()->currentIndex() != c().itemIndex()) w()->setCurrentIndex(c().itemIndex());
  }
};

class ListBoxBinder : public WidgetBinder<QListWidget, ui::ListBox> {
 public:
  ListBoxBinder(ui::ListBox& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QListWidget(parent)) {
    w()->setSelectionMode(QAbstractItemView::SingleSelection);
    w()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user's choice is a change of the selection (by mouse or keys); a focus that
    // only moves the cursor chooses nothing.
    QObject::connect(w(), &QListWidget::itemSelectionChanged, context(), [this] {
      const auto chosen = w()->selectedItems();
      if (chosen.isEmpty()) {
        refresh();  // a list box cannot be emptied of its choice by the user
        return;
      }
      perform(ui::Action{.kind = ui::ActionKind::Pick, .index = w()->row(chosen.front())});
    });
  }

 protected:
  void showState() override {
    const QSignalBlocker quiet(w());
    const QStringList items = itemsOf(c());
    bool same = w()->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = w()->item(i)->text() == items[i];
    if (!same) {
      w()->clear();
      w()->addItems(items);
    }
    showIndex();
  }
  void showChange(const ui::Change& change) override {
    if (change.prop == ui::Prop::ItemAdded && change.index == w()->count() &&
        change.index < static_cast<int>(c().items().size())) {
      const QSignalBlocker quiet(w());
      w()->addItem(toQt(c().items()[static_cast<std::size_t>(change.index)]));
      showIndex();
      return;
    }
    showState();
  }

 private:
  void showIndex() {
    const QSignalBlocker quiet(w());
    const int index = c().itemIndex();
    if (index < 0) {
      w()->clearSelection();
      w()->setCurrentRow(-1);
      return;
    }
    if (w()->currentRow() != index || !w()->item(index)->isSelected()) w()->setCurrentRow(index);
    w()->scrollToItem(w()->item(index));
  }
};

}  // namespace

std::unique_ptr<Binder> makeComboBoxBinder(ui::ItemList& c, FormView& v, QWidget* parent) {
  return std::make_unique<ComboBoxBinder>(c, v, parent);
}
std::unique_ptr<Binder> makeListBoxBinder(ui::ListBox& c, FormView& v, QWidget* parent) {
  return std::make_unique<ListBoxBinder>(c, v, parent);
}

}  // namespace gui
