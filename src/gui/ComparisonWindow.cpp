/*
 * Shows a comparison as a table over a bar chart, with a heading above and notes below.
 * recompute() fetches a ComparisonShown through compute_ and draw() derives view_ from it and
 * refills the widgets. A clicked line is traced through view_ back to a row of shown_, so the two
 * must always come from the same computation. changeChart() serves both the window and
 * changeChartPicture(), which renders the chart without showing a window.
 */
#include "gui/ComparisonWindow.h"

#include <QBarSet>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QPainter>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "gui/BarChart.h"
#include "gui/Look.h"
#include "payment/FeeStructure.h"

namespace gui {

namespace {

// Increases red, decreases green: the director's question is why the fee went up.
constexpr QRgb kIncrease = 0xe53935;
constexpr QRgb kDecrease = 0x43a047;

QString joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const std::string& line : lines) out << toQt(line);
  return out.join(QLatin1Char('\n'));
}

}  // namespace

QChart* changeChart(const std::vector<payment::ComparisonBar>& bars) {
  QChart* chart = newBarChart(QStringLiteral("Наибольшие изменения платы, руб"));
  auto* series = new QHorizontalBarSeries;
  // Two sets side by side would halve each bar: one set a sign, each bar in one of them.
  auto* up = new QBarSet(QStringLiteral("рост"));
  auto* down = new QBarSet(QStringLiteral("снижение"));
  up->setColor(QColor(kIncrease));
  down->setColor(QColor(kDecrease));
  QStringList labels;
  // Walked backwards because a horizontal bar chart puts its first category at the bottom, so the
  // first bar ends up on top. Both sets get a value for each label to stay aligned: changes of +50
  // and -20 give up = 0, 50 and down = -20, 0. Testing before the decrement keeps the unsigned
  // index from wrapping, also for an empty list.
  for (std::size_t b = bars.size(); b-- > 0;) {
    labels << toQt(bars[b].label);
    *up << (bars[b].change > 0 ? bars[b].change : 0.0);
    *down << (bars[b].change < 0 ? bars[b].change : 0.0);
  }
  series->append(up);
  series->append(down);
  series->setBarWidth(0.9);
  QValueAxis* values = attachBarAxes(*chart, *series, labels);
  // Without bars there are no values to take a range from, so the axis gets a fixed one.
  if (bars.empty()) values->setRange(0, 1);
  values->applyNiceNumbers();
  return chart;
}

QImage changeChartPicture(const std::vector<payment::ComparisonBar>& bars, QSize size) {
  // The view takes ownership of the chart and deletes it on return.
  QChartView view(changeChart(bars));
  view.setRenderHint(QPainter::Antialiasing);
  // The same size as the picture, so the rendering is not scaled.
  view.resize(size);
  QImage picture(size, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is filled before anything is drawn.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  view.render(&painter);
  return picture;
}

ComparisonWindow::ComparisonWindow(Compute compute, Choose choose, const Export& exportPdf,
                                   const Export& exportSheet, QWidget* parent)
    : QWidget(parent, Qt::Window),
      compute_(std::move(compute)),
      choose_(std::move(choose)),
      heading_(new QLabel),
      chart_(new QChartView),
      table_(new QTableWidget),
      unrated_(new QLabel),
      note_(new QLabel),
      pdf_(new QPushButton(QStringLiteral("Экспорт в PDF…"))),
      sheet_(new QPushButton(QStringLiteral("Экспорт в таблицу…"))) {
  setObjectName(QStringLiteral("comparison"));
  table_->setObjectName(QStringLiteral("comparisonRows"));
  chart_->setObjectName(QStringLiteral("comparisonChart"));
  table_->setAccessibleName(QStringLiteral("Изменения платы по строкам"));
  chart_->setAccessibleName(QStringLiteral("Наибольшие изменения платы"));
  chart_->setRenderHint(QPainter::Antialiasing);
  const int line = fontMetrics().height();
  // At least kLargestBars plus seven text lines high, measured in the widget's font so that the
  // chart grows with it.
  chart_->setMinimumHeight(static_cast<int>(payment::kLargestBars + 1) * line + 6 * line);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWordWrap(true);
  QObject::connect(table_, &QTableWidget::cellClicked, this,
                   [this](int row, int) { chooseLine(row); });
  // Activation covers the keyboard. A double click can raise both signals, so chooseLine() must
  // stand being called again for the same line.
  QObject::connect(table_, &QTableWidget::cellActivated, this,
                   [this](int row, int) { chooseLine(row); });
  for (QLabel* label : {heading_, unrated_, note_}) noteLabel(*label);
  // The inner lambda copies the callback, because the constructor's reference parameters are gone
  // by the time a button is clicked. Its test of shown_.comparison is what lets the callbacks
  // dereference the comparison.
  const auto exporter = [this](const Export& write) {
    return [this, write] {
      if (shown_.comparison) write(shown_, chart_->grab().toImage());
    };
  };
  QObject::connect(pdf_, &QPushButton::clicked, this, exporter(exportPdf));
  QObject::connect(sheet_, &QPushButton::clicked, this, exporter(exportSheet));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(pdf_);
  buttons->addWidget(sheet_);
  auto* parts = new QSplitter(Qt::Vertical);
  parts->addWidget(table_);
  parts->addWidget(chart_);
  parts->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(parts, 1);
  layout->addWidget(unrated_);
  layout->addWidget(note_);
  layout->addLayout(buttons);
  setMinimumWidth(960);
  resize(1200, 760);
  // Nothing is computed yet: this hides the empty labels and disables the exports until the first
  // recompute().
  draw();
}

void ComparisonWindow::open() {
  bringUp(*this);
}

void ComparisonWindow::refresh() {
  refresh_.ask();
}

void ComparisonWindow::recompute() {
  // Replaces the whole result, so references into the previous rows do not survive this call.
  shown_ = compute_();
  draw();
}

void ComparisonWindow::draw() {
  view_ =
      shown_.comparison ? payment::comparisonView(*shown_.comparison) : payment::ComparisonView{};
  // An empty view has no title, and the window then keeps the last one.
  if (!view_.title.empty()) setWindowTitle(toQt(view_.title));
  heading_->setText(joined(shown_.heading));
  heading_->setVisible(!shown_.heading.empty());
  // setChart() hands the previous chart back to the caller, so it is deleted here once the view
  // has let go of it; otherwise each redraw would leak one.
  QChart* old = chart_->chart();
  chart_->setChart(changeChart(view_.bars));
  delete old;
  table_->clearContents();
  QStringList headers;
  for (const std::string& h : view_.headers) headers << toQt(h);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->setRowCount(static_cast<int>(view_.lines.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const payment::ComparisonLine& line = view_.lines[static_cast<std::size_t>(r)];
    for (int c = 0; c < static_cast<int>(line.cells.size()); ++c) {
      auto* item = new QTableWidgetItem(toQt(line.cells[static_cast<std::size_t>(c)].text));
      // Cells are matched to columns by position, so a line must not have more cells than
      // kComparisonColumns has entries.
      const bool number = payment::kComparisonColumns[static_cast<std::size_t>(c)].number;
      item->setTextAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // A negative row marks a line with no compared row behind it; it is set in bold, and
      // chooseLine() goes no further than selecting it.
      if (line.row < 0) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      table_->setItem(r, c, item);
    }
  }
  unrated_->setText(joined(shown_.unrated));
  unrated_->setVisible(!shown_.unrated.empty());
  // note_ is shared with the refusals of chooseLine(), so a redraw also clears an old refusal.
  note_->setText(toQt(shown_.failure));
  note_->setVisible(!shown_.failure.empty());
  pdf_->setEnabled(shown_.comparison.has_value());
  sheet_->setEnabled(shown_.comparison.has_value());
}

void ComparisonWindow::chooseLine(int line) {
  // The line may come from any caller, not only from the table's signals, hence the range check.
  if (!shown_.comparison || line < 0 || line >= static_cast<int>(view_.lines.size())) return;
  table_->selectRow(line);
  const int row = view_.lines[static_cast<std::size_t>(line)].row;
  if (row < 0) return;
  // Copied: the navigation may compute the comparison again.
  const payment::ComparedRow chosen = shown_.comparison->rows[static_cast<std::size_t>(row)];
  if (!chosen.inThis) return;  // a row only the other document has: nothing to show here
  const std::string refusal = choose_(chosen);
  // Set after choose_ returns, so a redraw during the navigation cannot wipe the refusal. An
  // accepted choice returns an empty string and hides the note.
  note_->setText(toQt(refusal));
  note_->setVisible(!refusal.empty());
}

}  // namespace gui
