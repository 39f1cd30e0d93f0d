#pragma once
// "Структура платы": where the fee comes from, drawn with Qt Charts from the structure of
// the fee that the payment window would charge as it stands. Not modal; it is computed
// again, silently, whenever it is asked to (the document changed, the program replaced),
// and a click on a bar or a row of its table takes the user to the payment window's row.

#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <functional>

#include "app/Program.h"
#include "gui/FormView.h"
#include "gui/LiveRefresh.h"
#include "payment/FeeStructure.h"

namespace gui {

class FeeStructureWindow : public QWidget {
 public:
  // `program` answers the live program; `route` takes the user's actions to it.
  FeeStructureWindow(std::function<app::Program&()> program, FormView::Route route,
                     QWidget* parent);

  // Shown, raised and computed.
  void open();
  // Computed again from the live program, while on show, once the events under way have
  // run.
  void refresh();

  const payment::FeeStructure& structure() const { return structure_; }
  QChartView& rowsChart() const { return *rows_; }
  QChartView& reportsChart() const { return *reports_; }
  QTableWidget& table() const { return *table_; }
  QLabel& unrated() const { return *unrated_; }
  // What the last click could not do, or why there is nothing to draw.
  QLabel& note() const { return *note_; }

  // The user's choice of a row of the table (a click on its bar, or on the row): the row
  // selected, and its grid row in the payment window.
  void chooseRow(int row);
  // A click on a bar of the chart of rows, counted from the largest.
  void chooseBar(int bar);

 private:
  void recompute();
  void draw();
  void fillTable();

  std::function<app::Program&()> program_;
  FormView::Route route_;
  payment::FeeStructure structure_;
  QChartView* rows_;
  QChartView* reports_;
  QTableWidget* table_;
  QLabel* unrated_;
  QLabel* note_;
  LiveRefresh refresh_{*this, [this] { recompute(); }};
};

}  // namespace gui
