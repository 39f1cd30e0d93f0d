#include "gui/FeeStructureWindow.h"

#include <QBarSet>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "gui/BarChart.h"
#include "gui/Look.h"
#include "gui/MenuTexts.h"
#include "gui/WindowPlaces.h"
#include "payment/FeeSource.h"
#include "payment/Format.h"
#include "payment/Heading.h"

namespace gui {

namespace {

// The colour of each tier (the norms green, the limit amber, over it red; the mobile
// sources in blues of their own), in the tiers' order, its short name in the legend and
// its header in the table; the whole name is their tooltip.
struct TierLook {
  payment::FeeTier tier;
  QRgb colour;
  std::string_view legend;
  std::string_view header;
};
constexpr auto kTierLooks = std::to_array<TierLook>({
    {payment::FeeTier::WithinNorms, 0x4caf50, "Норматив", "В пределах\nнормативов"},
    {payment::FeeTier::WithinLimit, 0xffb300, "Лимит", "В пределах\nлимита"},
    {payment::FeeTier::OverLimit, 0xe53935, "Сверхлимит", "Сверх-\nлимит"},
    {payment::FeeTier::Permissible, 0x1e88e5, "Допустимые", "Допусти-\nмые"},
    {payment::FeeTier::Excess, 0x6a1b9a, "Превышение", "Превы-\nшение"},
});
static_assert(kTierLooks.size() == payment::kTierCount);

// The table's columns before the tiers and after them: each header, as the tiers', on at
// most two lines and short enough that the columns hold in 1200 px without scrolling
// sideways; its whole name in its tooltip.
struct Column {
  std::string_view header;
  std::string_view name;
};
constexpr auto kLeadColumns = std::to_array<Column>({
    {"Отчет", "Отчет"},
    {"Вещество", "Вещество"},
    {"Количество", "Количество"},
    {"Ставка", "Ставка"},
});
constexpr auto kTailColumns = std::to_array<Column>({
    {"Всего,\nруб", "Всего, руб"},
    {"Доля,\n%", "Доля, %"},
});
constexpr int kTierColumn = static_cast<int>(kLeadColumns.size());
constexpr int kSubstanceColumn = 1;
// The rows that the table's viewport holds at the least, whatever the window's size.
constexpr int kTableRows = 8;
// The bars that the chart of rows holds at the least.
constexpr int kLeastBars = 4;
// The list of the substances without a rate, opened: at most this many lines before it
// scrolls.
constexpr int kUnratedLines = 6;

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A horizontal stacked bar chart of `bars`, the first on top; its sets in tier order.
QChart* barChart(const QString& title, const std::vector<payment::StructureBar>& bars) {
  QChart* chart = newBarChart(title);
  // One legend of the window's own serves both charts, whole at any width.
  chart->legend()->hide();
  // The room to the bars: little margin around the chart.
  chart->setMargins(QMargins(4, 2, 4, 2));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setBackgroundRoundness(0);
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
  QValueAxis* values = attachBarAxes(*chart, *series, labels);
  // Without any fee the axis still has a scale.
  if (!any) {
    values->setRange(0, 1);
    values->setTickCount(2);
  }
  values->applyNiceNumbers();
  return chart;
}

// The height of a bar: a line of its label and the room around it; the chart cuts a name
// down to "..." where a bar has less than about 30 px at a font 19 px high.
int barLine(const QFont& font) {
  return QFontMetrics(font).height() * 5 / 3 + 1;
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
      parts_(new QSplitter(Qt::Vertical)),
      unratedBar_(new QWidget),
      unratedLine_(new QLabel),
      unratedButton_(new QPushButton(QStringLiteral("Показать"))),
      unratedList_(new QScrollArea(this)),
      unrated_(new QLabel),
      note_(new QLabel) {
  QString title = text(menu::kFeeStructure);
  setWindowTitle(title.remove(QLatin1Char('&')));
  setObjectName(QStringLiteral("feeStructure"));
  closeOnEscape(*this);
  rows_->setObjectName(QStringLiteral("feeByRow"));
  reports_->setObjectName(QStringLiteral("feeByReport"));
  table_->setObjectName(QStringLiteral("feeRows"));
  reports_->setAccessibleName(QStringLiteral("Плата по отчетам"));
  table_->setAccessibleName(QStringLiteral("Плата по строкам отчетов"));
  for (QChartView* view : {rows_, reports_}) view->setRenderHint(QPainter::Antialiasing);
  // A chart of a few bars (the reports' five), with its title and the axis below.
  const int line = fontMetrics().height();
  rows_->setMinimumHeight(3 * line + kLeastBars * barLine(font()));
  reports_->setMinimumHeight(3 * line +
                             static_cast<int>(payment::kSummaryRows - 1) * barLine(font()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 6);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  QStringList headers;
  QStringList names;
  for (const Column& c : kLeadColumns) headers << text(c.header), names << text(c.name);
  for (const TierLook& look : kTierLooks) {
    headers << text(look.header);
    names << text(payment::kTierNames[static_cast<std::size_t>(look.tier)]);
  }
  for (const Column& c : kTailColumns) headers << text(c.header), names << text(c.name);
  table_->setColumnCount(static_cast<int>(headers.size()));
  for (int c = 0; c < table_->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(headers[c]);
    item->setToolTip(names[c]);
    table_->setHorizontalHeaderItem(c, item);
  }
  QHeaderView& header = *table_->horizontalHeader();
  header.setSectionResizeMode(QHeaderView::ResizeToContents);
  // The report's and the substance's names share the width the numbers leave, cut short
  // with their whole text in the tooltip.
  for (int c = 0; c <= kSubstanceColumn; ++c) header.setSectionResizeMode(c, QHeaderView::Stretch);
  header.setStretchLastSection(false);
  table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Eight rows below the header, and the scroll bar of a narrow window.
  table_->ensurePolished();
  table_->setMinimumHeight(
      header.sizeHint().height() + kTableRows * table_->verticalHeader()->defaultSectionSize() +
      2 * table_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table_));
  QObject::connect(table_, &QTableWidget::cellClicked, this,
                   [this](int row, int) { chooseRow(row); });
  QObject::connect(table_, &QTableWidget::cellActivated, this,
                   [this](int row, int) { chooseRow(row); });
  for (QLabel* label : {unrated_, note_}) noteLabel(*label);
  unrated_->setObjectName(QStringLiteral("unrated"));
  note_->setObjectName(QStringLiteral("note"));

  // The legend, a swatch and the short name of each tier, and on the same line the
  // substances without a rate: how many, and their list opened by its button.
  auto* top = new QHBoxLayout;
  for (const TierLook& look : kTierLooks) {
    auto* swatch = new QLabel;
    swatch->setFixedSize(14, 14);
    swatch->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid %2")
            .arg(QColor(look.colour).name(), QColor(look.colour).darker(130).name()));
    auto* name = new QLabel(text(look.legend));
    name->setToolTip(text(payment::kTierNames[static_cast<std::size_t>(look.tier)]));
    top->addWidget(swatch);
    top->addWidget(name);
    top->addSpacing(12);
  }
  top->addStretch(1);
  unratedLine_->setObjectName(QStringLiteral("unratedLine"));
  unratedLine_->setToolTip(text(payment::kUnratedNote));
  unratedButton_->setObjectName(QStringLiteral("unratedButton"));
  auto* unratedRow = new QHBoxLayout(unratedBar_);
  unratedRow->setContentsMargins(0, 0, 0, 0);
  unratedRow->addWidget(unratedLine_);
  unratedRow->addWidget(unratedButton_);
  top->addWidget(unratedBar_);
  // The list opens over the window, below its button, as a menu does: the parts keep
  // their room, and a click elsewhere or Escape closes it.
  unratedList_->setWindowFlags(Qt::Popup);
  closeOnEscape(*unratedList_);
  unratedList_->setObjectName(QStringLiteral("unratedList"));
  unratedList_->setWidget(unrated_);
  unratedList_->setWidgetResizable(true);
  unrated_->setContentsMargins(6, 4, 6, 4);
  QObject::connect(unratedButton_, &QPushButton::clicked, this, [this] { showUnrated(); });

  // The rows' bars at the window's whole width, for their long names.
  parts_->addWidget(rows_);
  parts_->addWidget(reports_);
  parts_->addWidget(table_);
  parts_->setStretchFactor(0, 3);
  parts_->setStretchFactor(1, 1);
  parts_->setStretchFactor(2, 2);
  parts_->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(parts_, 1);
  layout->addWidget(note_);
  // Below this the names of the bars would be cut short.
  setMinimumWidth(960);
  resize(1200, 1000);
  draw();
}

void FeeStructureWindow::open() {
  if (!placed_) {
    // Never shown: the window manager places it, at a size the screen holds.
    placed_ = true;
    resize(fittedSize(*this));
  }
  bringUp(*this);
}

void FeeStructureWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (split_) return;
  split_ = true;
  // The height past the parts' least shared 3:1:2 by the chart of rows, the chart of
  // reports and the table; from then on the user's drags of the handles share it.
  const std::array<QWidget*, 3> parts = {rows_, reports_, table_};
  int spare = parts_->height() - 2 * parts_->handleWidth();
  for (const QWidget* part : parts) spare -= part->minimumHeight();
  spare = std::max(spare, 0);
  parts_->setSizes({rows_->minimumHeight() + spare / 2, reports_->minimumHeight() + spare / 6,
                    table_->minimumHeight() + spare / 3});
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
  bars_ = payment::largestBars(structure_.rows, room_);
  drawRows();
  setChart(*reports_, barChart(QStringLiteral("Плата по отчетам, руб"), structure_.reports));
  fillTable();
  QStringList lines;
  for (const std::string& line : structure_.unrated) lines << toQt(line);
  unrated_->setText(lines.join(QLatin1Char('\n')));
  unratedLine_->setText(QStringLiteral("Без ставки: %1").arg(lines.size()));
  unratedBar_->setVisible(!lines.isEmpty());
  if (lines.isEmpty()) unratedList_->hide();
  note_->setVisible(!note_->text().isEmpty());
}

void FeeStructureWindow::drawRows() {
  // Written as the table and the pages write it; the axes keep their locale.
  const auto total = QString::fromStdString(payment::numberText(structure_.total, 2));
  const QString title = QStringLiteral("Плата по веществам, всего %1 руб").arg(total);
  rows_->setAccessibleName(title);
  setChart(*rows_, barChart(title, bars_));
  QChart& chart = *rows_->chart();
  QObject::connect(
      &chart, &QChart::plotAreaChanged, this, [this] { fitBars(); }, Qt::QueuedConnection);
  const QList<QAbstractSeries*> series = chart.series();
  if (series.isEmpty()) return;
  auto* bars = static_cast<QAbstractBarSeries*>(series.front());
  const auto count = static_cast<int>(bars_.size());
  QObject::connect(bars, &QAbstractBarSeries::clicked, this, [this, count](int index, QBarSet*) {
    // After the signal: the chart is redrawn once the navigation is done.
    QTimer::singleShot(0, this, [this, bar = count - 1 - index] { chooseBar(bar); });
  });
}

void FeeStructureWindow::fitBars() {
  const QChart& chart = *rows_->chart();
  const QList<QAbstractAxis*> axes = chart.axes(Qt::Vertical);
  const qreal height = chart.plotArea().height();
  if (axes.isEmpty() || height <= 0) return;
  const int line = barLine(axes.front()->labelsFont());
  const auto room = static_cast<std::size_t>(std::max(1.0, height / line));
  if (room == room_) return;
  room_ = room;
  std::vector<payment::StructureBar> bars = payment::largestBars(structure_.rows, room_);
  if (bars.size() == bars_.size()) return;
  bars_ = std::move(bars);
  drawRows();
}

void FeeStructureWindow::showUnrated() {
  // As wide as its longest line, as high as its lines up to kUnratedLines, then it scrolls;
  // its right edge under the button's, inside the window.
  const QMargins margins = unrated_->contentsMargins();
  const QFontMetrics metrics = unrated_->fontMetrics();
  const int frame = 2 * unratedList_->frameWidth();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, unratedList_);
  const QRect lines = metrics.boundingRect(QRect(0, 0, 1 << 16, 1 << 16), 0, unrated_->text());
  const int width = std::min(lines.width() + margins.left() + margins.right() + frame + bar,
                             this->width() - 2 * layout()->contentsMargins().left());
  const int height = std::min(lines.height(), kUnratedLines * metrics.lineSpacing()) +
                     margins.top() + margins.bottom() + frame;
  const QPoint corner = unratedButton_->mapToGlobal(unratedButton_->rect().bottomRight());
  const int left = std::max(mapToGlobal(QPoint(0, 0)).x(), corner.x() - width + 1);
  unratedList_->setGeometry(left, corner.y() + 1, width, height);
  unratedList_->show();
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
      if (c <= kSubstanceColumn) item->setToolTip(cells[c]);
      if (c >= kTierColumn && c < kTierColumn + static_cast<int>(payment::kTierCount) &&
          !cells[c].isEmpty()) {
        item->setForeground(
            QColor(kTierLooks[static_cast<std::size_t>(c - kTierColumn)].colour).darker(140));
      }
      table_->setItem(r, c, item);
    }
  }
  // A tier that no row of the table has (no vehicles: their two) takes no room.
  for (std::size_t t = 0; t < payment::kTierCount; ++t) {
    const bool any = std::ranges::any_of(structure_.rows, [t](const payment::StructureRow& row) {
      return !row.tierTexts[t].empty();
    });
    table_->setColumnHidden(kTierColumn + static_cast<int>(t), !any && !structure_.rows.empty());
  }
}

void FeeStructureWindow::chooseBar(int bar) {
  if (bar < 0 || bar >= static_cast<int>(bars_.size())) return;
  const std::vector<std::size_t>& rows = bars_[static_cast<std::size_t>(bar)].rows;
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
