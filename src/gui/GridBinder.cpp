// Editable table grids without headers.
#include <QHeaderView>
#include <QTableWidget>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

// Rows as high as an edit, so a cell holds the window font.
constexpr int kRowHeight = 24;

class GridBinder : public WidgetBinder<QTableWidget, ui::StringGrid> {
 public:
  GridBinder(ui::StringGrid& c, FormView& v, QWidget* parent)
      : WidgetBinder(c, v, new QTableWidget(parent)) {
    w()->horizontalHeader()->hide();
    w()->verticalHeader()->hide();
    w()->verticalHeader()->setMinimumSectionSize(1);
    w()->verticalHeader()->setDefaultSectionSize(kRowHeight);
    w()->setSelectionMode(QAbstractItemView::SingleSelection);
    w()->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Every change that code makes is applied with the grid's signals blocked, so a
    // cellChanged that arrives is the user's edit.
    QObject::connect(w(), &QTableWidget::cellChanged, context(), [this](int row, int col) {
      const QTableWidgetItem* item = w()->item(row, col);
      perform(ui::Action{.kind = ui::ActionKind::Cell,
                         .col = col,
                         .row = row,
                         .text = fromQt(item != nullptr ? item->text() : QString())});
    });
  }

 protected:
  void showState() override {
    const QSignalBlocker quiet(w());
    if (w()->columnCount() != c().colCount()) w()->setColumnCount(c().colCount());
    if (w()->rowCount() != c().rowCount()) w()->setRowCount(c().rowCount());
    // The hidden header still names the columns to a screen reader.
    QStringList headers;
    for (int col = 0; col < c().colCount(); ++col) headers << toQt(c().columnName(col));
    w()->setHorizontalHeaderLabels(headers);
    const auto& widths = c().colWidths();
    for (int col = 0; col < c().colCount(); ++col) {
      if (col < static_cast<int>(widths.size())) w()->setColumnWidth(col, widths[col]);
      for (int row = 0; row < c().rowCount(); ++row) showCell(col, row);
    }
  }
  void showChange(const ui::Change& change) override {
    if (change.prop == ui::Prop::Cell && change.index >= 0 && change.index < w()->columnCount() &&
        change.row >= 0 && change.row < w()->rowCount()) {
      const QSignalBlocker quiet(w());
      showCell(change.index, change.row);
      return;
    }
    showState();
  }

 private:
  void showCell(int col, int row) {
    const QString text = toQt(c().cell(col, row));
    QTableWidgetItem* item = w()->item(row, col);
    if (item == nullptr) {
      item = new QTableWidgetItem(text);
      item->setTextAlignment(c().numbers(col) ? Qt::AlignRight | Qt::AlignVCenter
                                              : Qt::AlignLeft | Qt::AlignVCenter);
      // A column that only shows can be chosen and read, never typed into.
      if (c().readOnly(col)) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      if (!c().columnHint(col).empty()) item->setToolTip(toQt(c().columnHint(col)));
      w()->setItem(row, col, item);
    } else if (item->text() != text) {
      item->setText(text);
    }
  }
};

}  // namespace

std::unique_ptr<Binder> makeGridBinder(ui::StringGrid& c, FormView& v, QWidget* parent) {
  return std::make_unique<GridBinder>(c, v, parent);
}

}  // namespace gui
