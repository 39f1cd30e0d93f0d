#include "gui/FeeStructureWindow.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "payment/FeeSource.h"
#include "payment/Format.h"
#include "payment/Heading.h"

namespace gui {

namespace {

// The colour of each tier: the norms green, the limit amber, over it red; the mobile
// sources in blues of their own.
struct TierLook {
  payment::FeeTier tier;
  QRgb colour;
};
constexpr auto kTierLooks = std::to_array<TierLook>({
    {payment::FeeTier::WithinNorms, 0x4caf50},
    {payment::FeeTier::WithinLimit, 0xffb300},
    {payment::FeeTier::OverLimit, 0xe53935},
    {payment::FeeTier::Permissible, 0x1e88e5},
    {payment::FeeTier::Excess, 0x6a1b9a},
});
static_assert(kTierLooks.size() == payment::kTierCount);

// The table's columns before the tiers, and after them.
constexpr auto kLeadColumns =
    std::to_array<std::string_view>({"Отчет", "Вещество", "Количество", "Ставка"});
constexpr auto kTailColumns = std::to_array<std::string_view>({"Всего, руб", "Доля, %"});
constexpr int kTierColumn = static_cast<int>(kLeadColumns.size());

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A horizontal stacked bar chart of `bars`, the first on top; its sets in tier order.
QChart* barChart(const QString& title, const std::vector<payment::StructureBar>& bars) {
  auto* chart = new QChart;
  chart->setTitle(title);
  // Numbers on the axis as the program writes them: with a decimal comma.
  chart->setLocalizeNumbers(true);
  chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  // One legend of the window's own serves both charts, whole at any width.
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  auto* series = new QHorizontalStackedBarSeries;
  QStringList labels;
  // Categories run upwards: the last bar is drawn first.
  for (std::size_t b = bars.size(); b-- > 0;) labels << toQt(bars[b].label);
  bool any = false;
  for (const TierLook& look : kTierLooks) {
    const auto t = static_cast<std::size_t>(look.tier);
    auto* set = new QBarSet(text(payment::kTierNames[t]));
    set->setColor(QColor(look.colour));
    set->setBorderColor(QColor(look.colour).darker(130));
    for (std::size_t b = bars.size(); b-- > 0;) {
      *set << bars[b].tiers[t];
      any = any || bars[b].tiers[t] != 0;
    }
    series->append(set);
  }
  chart->addSeries(series);
  auto* categories = new QBarCategoryAxis;
  categories->append(labels);
  chart->addAxis(categories, Qt::AlignLeft);
  series->attachAxis(categories);
  auto* values = new QValueAxis;
  values->setTitleText(QStringLiteral("руб"));
  values->setLabelFormat(QStringLiteral("%.0f"));
  chart->addAxis(values, Qt::AlignBottom);
  series->attachAxis(values);
  // Without any fee the axis still has a scale.
  if (!any) values->setRange(0, 1);
  values->applyNiceNumbers();
  return chart;
}

// A long column name in two lines, broken at the blank nearest its middle.
QString twoLines(std::string_view name) {
  QString s = text(name);
  const qsizetype middle = s.size() / 2;
  const qsizetype before = s.lastIndexOf(QLatin1Char(' '), middle);
  const qsizetype after = s.indexOf(QLatin1Char(' '), middle);
  const qsizetype at = before < 0                                       ? after
                       : after < 0 || middle - before <= after - middle ? before
                                                                        : after;
  if (s.size() > 12 && at > 0) s[at] = QLatin1Char('\n');
  return s;
}

void setChart(QChartView& view, QChart* chart) {
  QChart* old = view.chart();
  view.setChart(chart);
  delete old;
}

}  // namespace

FeeStructureWindow::FeeStructureWindow(std::function<app::Program&()> program,
                                       FormView::Route route, QWidget* parent)
    : QWidget(parent, Qt::Window),
      program_(std::move(program)),
      route_(std::move(route)),
      rows_(new QChartView),
      reports_(new QChartView),
      table_(new QTableWidget),
      unrated_(new QLabel),
      note_(new QLabel) {
  QString title = text(menu::kFeeStructure);
  setWindowTitle(title.remove(QLatin1Char('&')));
  setObjectName(QStringLiteral("feeStructure"));
  closeOnEscape(*this);
  rows_->setObjectName(QStringLiteral("feeByRow"));
  reports_->setObjectName(QStringLiteral("feeByReport"));
  table_->setObjectName(QStringLiteral("feeRows"));
  for (QChartView* view : {rows_, reports_}) view->setRenderHint(QPainter::Antialiasing);
  // High enough for a line of text per bar, beside the title and the axis below.
  const int line = fontMetrics().height();
  rows_->setMinimumHeight(static_cast<int>(payment::kLargestBars + 1) * line * 3 / 2 + 6 * line);
  reports_->setMinimumHeight(static_cast<int>(payment::kSummaryRows - 1) * line * 3 / 2 + 6 * line);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QStringList headers;
  for (std::string_view h : kLeadColumns) headers << text(h);
  for (std::string_view h : payment::kTierNames) headers << twoLines(h);
  for (std::string_view h : kTailColumns) headers << text(h);
  table_->setColumnCount(static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(false);
  QObject::connect(table_, &QTableWidget::cellClicked, this,
                   [this](int row, int) { chooseRow(row); });
  QObject::connect(table_, &QTableWidget::cellActivated, this,
                   [this](int row, int) { chooseRow(row); });
  for (QLabel* label : {unrated_, note_}) noteLabel(*label);
  unrated_->setObjectName(QStringLiteral("unrated"));
  note_->setObjectName(QStringLiteral("note"));

  // The legend: a swatch and the name of each tier.
  auto* legend = new QHBoxLayout;
  for (const TierLook& look : kTierLooks) {
    auto* swatch = new QLabel;
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2")
            .arg(QColor(look.colour).name(), QColor(look.colour).darker(130).name()));
    auto* name = new QLabel(text(payment::kTierNames[static_cast<std::size_t>(look.tier)]));
    legend->addWidget(swatch);
    legend->addWidget(name);
    legend->addSpacing(16);
  }
  legend->addStretch(1);
  // The rows' bars at the window's whole width, for their long names.
  auto* parts = new QSplitter(Qt::Vertical);
  parts->addWidget(rows_);
  parts->addWidget(reports_);
  parts->addWidget(table_);
  parts->setStretchFactor(0, 3);
  parts->setStretchFactor(1, 1);
  parts->setStretchFactor(2, 2);
  parts->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(legend);
  layout->addWidget(parts, 1);
  layout->addWidget(unrated_);
  layout->addWidget(note_);
  // Below this the names of the bars would be cut short.
  setMinimumWidth(960);
  resize(1200, 1000);
  draw();
}

void FeeStructureWindow::open() {
  bringUp(*this);
}

void FeeStructureWindow::refresh() {
  refresh_.ask();
}

void FeeStructureWindow::recompute() {
  app::Program& program = program_();
  const int current = table_->currentRow();
  const std::string chosen = current >= 0 && current < static_cast<int>(structure_.rows.size())
                                 ? structure_.rows[static_cast<std::size_t>(current)].label
                                 : std::string();
  note_->clear();
  const payment::LedgerOutcome outcome = payment::outputLedger(program.form4);
  if (outcome.ledger) {
    structure_ = payment::feeStructure(*outcome.ledger);
  } else {
    // A text that is not a number, or a fee too large to compute: nothing can be charged
    // until the user mends the payment window. Told here, not in a box at each keystroke.
    structure_ = {};
    note_->setText(toQt(outcome.line()));
  }
  draw();
  for (std::size_t r = 0; r < structure_.rows.size(); ++r) {
    if (!chosen.empty() && structure_.rows[r].label == chosen) {
      table_->selectRow(static_cast<int>(r));
    }
  }
}

void FeeStructureWindow::draw() {
  // Written as the table and the pages write it; the axes keep their locale.
  const auto total = QString::fromStdString(payment::numberText(structure_.total, 2));
  setChart(*rows_, barChart(QStringLiteral("Плата по веществам, всего %1 руб").arg(total),
                            structure_.bars));
  setChart(*reports_, barChart(QStringLiteral("Плата по отчетам"), structure_.reports));
  const QList<QAbstractSeries*> series = rows_->chart()->series();
  if (!series.isEmpty()) {
    auto* bars = static_cast<QAbstractBarSeries*>(series.front());
    const auto count = static_cast<int>(structure_.bars.size());
    QObject::connect(bars, &QAbstractBarSeries::clicked, this, [this, count](int index, QBarSet*) {
      // After the signal: the chart is redrawn once the navigation is done.
      QTimer::singleShot(0, this, [this, bar = count - 1 - index] { chooseBar(bar); });
    });
  }
  fillTable();
  QStringList lines;
  for (const std::string& line : structure_.unrated) lines << toQt(line);
  unrated_->setText(lines.join(QLatin1Char('\n')));
  unrated_->setVisible(!lines.isEmpty());
  note_->setVisible(!note_->text().isEmpty());
}

void FeeStructureWindow::fillTable() {
  table_->clearContents();
  table_->setRowCount(static_cast<int>(structure_.rows.size()));
  for (int r = 0; r < table_->rowCount(); ++r) {
    const payment::StructureRow& row = structure_.rows[static_cast<std::size_t>(r)];
    QStringList cells = {toQt(row.reportName), toQt(row.substance), toQt(row.amount),
                         toQt(row.rate)};
    for (const std::string& tier : row.tierTexts) cells << toQt(tier);
    cells << toQt(row.totalText) << toQt(row.shareText);
    for (int c = 0; c < cells.size(); ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setTextAlignment(c >= 2 ? Qt::AlignRight | Qt::AlignVCenter
                                    : Qt::AlignLeft | Qt::AlignVCenter);
      if (c >= kTierColumn && c < kTierColumn + static_cast<int>(payment::kTierCount) &&
          !cells[c].isEmpty()) {
        item->setForeground(
            QColor(kTierLooks[static_cast<std::size_t>(c - kTierColumn)].colour).darker(140));
      }
      table_->setItem(r, c, item);
    }
  }
}

void FeeStructureWindow::chooseBar(int bar) {
  if (bar < 0 || bar >= static_cast<int>(structure_.bars.size())) return;
  const std::vector<std::size_t>& rows = structure_.bars[static_cast<std::size_t>(bar)].rows;
  if (rows.empty()) return;
  if (rows.size() > 1) {
    // "прочие": its rows in the table, the first of them chosen.
    table_->scrollToItem(table_->item(static_cast<int>(rows.front()), 0));
  }
  chooseRow(static_cast<int>(rows.front()));
}

void FeeStructureWindow::chooseRow(int row) {
  if (row < 0 || row >= static_cast<int>(structure_.rows.size())) return;
  table_->selectRow(row);
  // The row is copied: the navigation may recompute the structure.
  const payment::StructureRow chosen = structure_.rows[static_cast<std::size_t>(row)];
  app::Program& program = program_();
  const ui::Outcome outcome = payment::showSource(program.app, program.form4, chosen, route_);
  note_->setText(outcome.accepted ? QString() : toQt(outcome.refusal));
  note_->setVisible(!note_->text().isEmpty());
}

}  // namespace gui
