// Editable table grids without headers.
#include <QBrush>
#include <QColor>
#include <QHeaderView>
#include <QTableWidget>

#include "gui/BinderKinds.h"
#include "gui/FormView.h"
#include "gui/Look.h"

namespace gui {

namespace {

// Rows as high as an edit, so a cell holds the window font.
constexpr int kRowHeight = 24;
// The background of a marked cell: a pale amber that a doubtful limit stands out in.
QColor markedBackground() {
  return {255, 221, 153};
}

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
    const bool oneCell = change.prop == ui::Prop::Cell || change.prop == ui::Prop::CellMark;
    if (oneCell && change.index >= 0 && change.index < w()->columnCount() && change.row >= 0 &&
        change.row < w()->rowCount()) {
      const QSignalBlocker quiet(w());
      // A name written or emptied opens or closes the cells beside it.
      if (change.prop == ui::Prop::Cell && change.index == 0) {
        for (int col = 0; col < w()->columnCount(); ++col) showCell(col, change.row);
      } else {
        showCell(change.index, change.row);
      }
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
      w()->setItem(row, col, item);
    } else if (item->text() != text) {
      item->setText(text);
    }
    // A cell the user cannot type into can still be chosen and read.
    const Qt::ItemFlags flags = c().editable(col, row) ? item->flags() | Qt::ItemIsEditable
                                                       : item->flags() & ~Qt::ItemIsEditable;
    if (flags != item->flags()) item->setFlags(flags);
    const std::string& mark = c().mark(col, row);
    // A marked cell says why; any other shows what its column holds.
    const QString hint = toQt(mark.empty() ? c().columnHint(col) : mark);
    if (item->toolTip() != hint) item->setToolTip(hint);
    const QBrush background = mark.empty() ? QBrush() : QBrush(markedBackground());
    if (item->background() != background) item->setBackground(background);
  }
};

}  // namespace

std::unique_ptr<Binder> makeGridBinder(ui::StringGrid& c, FormView& v, QWidget* parent) {
  return std::make_unique<GridBinder>(c, v, parent);
}

}  // namespace gui
