#pragma once
// "Структура платы": where the fee comes from, drawn with Qt Charts from the structure of
// the fee that the payment window would charge as it stands. Not modal; it is computed
// again, silently, whenever it is asked to (the document changed, the program replaced),
// and a click on a bar or a row of its table takes the user to the payment window's row.

#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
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

  // Shown, raised and computed; the first time at its default size where the screen has
  // room for it, else as large as the screen's available area holds.
  void open();
  // Computed again from the live program, while on show, once the events under way have
  // run.
  void refresh();

  const payment::FeeStructure& structure() const { return structure_; }
  QChartView& rowsChart() const { return *rows_; }
  QChartView& reportsChart() const { return *reports_; }
  QTableWidget& table() const { return *table_; }
  // The bars of the chart of rows: as many as its height holds at one line of label each.
  const std::vector<payment::StructureBar>& bars() const { return bars_; }
  std::size_t barRoom() const { return room_; }
  // The two charts and the table, one above the other.
  QSplitter& parts() const { return *parts_; }
  // The substances without a rate: one line that counts them, and the button that opens
  // their list over the window.
  QLabel& unratedLine() const { return *unratedLine_; }
  QPushButton& unratedButton() const { return *unratedButton_; }
  QLabel& unrated() const { return *unrated_; }
  // What the last click could not do, or why there is nothing to draw.
  QLabel& note() const { return *note_; }

  // The user's choice of a row of the table (a click on its bar, or on the row): the row
  // selected, and its grid row in the payment window.
  void chooseRow(int row);
  // A click on a bar of the chart of rows, counted from the largest.
  void chooseBar(int bar);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void recompute();
  void draw();
  void drawRows();
  // The bars again when the chart's height holds more or fewer of them.
  void fitBars();
  void fillTable();
  // The list of the substances without a rate opened below its button.
  void showUnrated();

  std::function<app::Program&()> program_;
  FormView::Route route_;
  payment::FeeStructure structure_;
  std::vector<payment::StructureBar> bars_;
  std::size_t room_ = payment::kLargestBars + 1;
  bool placed_ = false;
  bool split_ = false;
  QChartView* rows_;
  QChartView* reports_;
  QTableWidget* table_;
  QSplitter* parts_;
  QWidget* unratedBar_;
  QLabel* unratedLine_;
  QPushButton* unratedButton_;
  QScrollArea* unratedList_;
  QLabel* unrated_;
  QLabel* note_;
  LiveRefresh refresh_{*this, [this] { recompute(); }};
};

}  // namespace gui
