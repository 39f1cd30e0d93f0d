#pragma once
// "Сравнение с «NAME»": this enterprise's fee against another document's (last year's),
// row by row, with the reasons of each change and a chart of the largest changes. Not
// modal; computed again whenever it is asked to (the document changed, the program
// replaced), and a click on a row takes the user to the payment window's row.

#include <QChartView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QTableWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gui/LiveRefresh.h"
#include "payment/ComparisonView.h"

namespace gui {

// What the window shows: the comparison, or why there is none.
struct ComparisonShown {
  std::optional<payment::Comparison> comparison;
  std::vector<std::string> heading;  // both documents, their details and rate files
  std::vector<std::string> unrated;  // the substances without a rate of each document
  std::string failure;
};

// The chart of the largest changes, increases red and decreases green; the caller owns it.
QChart* changeChart(const std::vector<payment::ComparisonBar>& bars);
// The same chart drawn on a white picture of `size` pixels, with no window shown: what the
// PDF of `ecofee --pdf --compare` holds.
QImage changeChartPicture(const std::vector<payment::ComparisonBar>& bars, QSize size);

class ComparisonWindow : public QWidget {
 public:
  using Compute = std::function<ComparisonShown()>;
  // A row chosen in the table: the payment window's grid row of this document's row.
  using Choose = std::function<std::string(const payment::ComparedRow& row)>;
  // An export of what the window shows (its chart as a picture).
  using Export = std::function<void(const ComparisonShown& shown, const QImage& chart)>;
  ComparisonWindow(Compute compute, Choose choose, const Export& exportPdf,
                   const Export& exportSheet, QWidget* parent);

  // Shown, raised and computed.
  void open();
  // Computed again while on show, once the events under way have run.
  void refresh();
  // Computed now.
  void recompute();

  const std::optional<payment::Comparison>& comparison() const { return shown_.comparison; }
  const ComparisonShown& shown() const { return shown_; }
  const payment::ComparisonView& view() const { return view_; }
  QTableWidget& table() const { return *table_; }
  QChartView& chart() const { return *chart_; }
  QLabel& heading() const { return *heading_; }
  QLabel& unrated() const { return *unrated_; }
  QLabel& note() const { return *note_; }
  QPushButton& pdfButton() const { return *pdf_; }
  QPushButton& sheetButton() const { return *sheet_; }

  // The user's choice of a line of the table.
  void chooseLine(int line);

 private:
  void draw();

  Compute compute_;
  Choose choose_;
  ComparisonShown shown_;
  payment::ComparisonView view_;
  QLabel* heading_;
  QChartView* chart_;
  QTableWidget* table_;
  QLabel* unrated_;
  QLabel* note_;
  QPushButton* pdf_;
  QPushButton* sheet_;
  LiveRefresh refresh_{*this, [this] { recompute(); }};
};

}  // namespace gui
