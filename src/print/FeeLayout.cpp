// The layout of the printed fee: pieces placed page by page for the device's resolution,
// so that each page is known before the first is painted and "из M" can be said.
#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "payment/Format.h"
#include "payment/Texts.h"
#include "print/FeePrint.h"
#include "print/FeeStyle.h"

namespace print {

// Numbers are printed with a decimal comma: 12.5 with two decimals becomes "12,50".
QString numberText(double value, std::uint8_t decimals) {
  std::string text = payment::fixedPoint(value, 0, decimals);
  std::replace(text.begin(), text.end(), '.', ',');
  return QString::fromStdString(text);
}

namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

constexpr double kTitlePoints = 12;
constexpr double kTextPoints = 10;
constexpr double kLargestTablePoints = 9;
constexpr double kSmallestTablePoints = 6;
constexpr double kNameShare = 0.3;  // of the width at most, before the name wraps
constexpr double kSlack = 1.5;      // millimetres between a cell's text and its frame

// Collects pieces on the last page while y_, in device dots from the top of that page, marks where
// the next one goes. start() has to come before anything else, because the sizes and add() all
// read the last page. The device is held by reference and must outlive the layout.
class Layout {
 public:
  explicit Layout(const QPaintDevice& device) : device_(device), dpmm_(dotsPerMm(device)) {}

  std::vector<Page> pages;

  void start(QPageLayout::Orientation orientation) {
    pages.push_back({orientation, {}});
    y_ = mm(kMargin);
  }

  // Only moves the position, even past the bottom; the next paragraph or table then finds no room
  // and opens the new page itself.
  void gap(double millimetres = kGap) { y_ += mm(millimetres); }

  // A paragraph over the page's width; it goes onto a new page where it does not fit.
  void text(const QString& text, double points, bool bold, int flags) {
    const double h = height(text, width() - 2 * mm(kPad), points, bold, flags);
    // A paragraph is moved whole, never split, and the new page keeps the orientation of the one
    // before.
    if (y_ + h > bottom()) start(pages.back().orientation);
    add({QRectF(left(), y_, width(), h), text, flags, bold, false, points});
    y_ += h;
  }

  void table(const payment::LedgerTable& table);

 private:
  double mm(double millimetres) const { return millimetres * dpmm_; }
  // Width and height follow the orientation of the current page, so they may change with each
  // start().
  double pageWidth() const { return mm(pageSizeMm(pages.back().orientation).width()); }
  double pageHeight() const { return mm(pageSizeMm(pages.back().orientation).height()); }
  double left() const { return mm(kMargin); }
  double width() const { return pageWidth() - 2 * mm(kMargin); }
  double bottom() const { return pageHeight() - mm(kMargin + kFooter); }
  void add(Piece piece) { pages.back().pieces.push_back(std::move(piece)); }

  double height(const QString& text, double w, double points, bool bold, int flags) const {
    const QFontMetricsF metrics(fontOf(points, bold), &device_);
    // The box is practically endless in height so that only the width limits the text, and at
    // least 1 dot wide in case the padding uses up a narrow cell. The flags must be those stored
    // with the piece, or the measured wrapping would not match it.
    return metrics.boundingRect(QRectF(0, 0, std::max(w, 1.0), 1e9), flags, text).height() +
           2 * mm(kPad);
  }
  double textWidth(const QString& text, double points, bool bold) const {
    const QFontMetricsF metrics(fontOf(points, bold), &device_);
    double widest = 0;
    // A horizontal advance is that of a single line, so a text with line breaks is measured line
    // by line and the widest counts.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest + 2 * mm(kPad) + mm(kSlack);
  }
  // The widest word of a header cell: narrower, the cell would break a word.
  double widestWord(const QString& text, double points) const {
    double widest = 0;
    // Line breaks become blanks first, so that words on either side of one are measured apart;
    // runs of blanks yield no empty words.
    for (const QString& word : QString(text)
                                   .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      widest = std::max(widest, textWidth(word, points, true));
    }
    return widest;
  }

  std::vector<double> widths(const payment::LedgerTable& table, double points) const;

  const QPaintDevice& device_;
  double dpmm_;
  double y_ = 0;
};

QString cellText(const payment::LedgerCell& cell) {
  return cell.isNumber() ? numberText(cell.value, cell.decimals) : qt(cell.text);
}

// Only text cells other than labels may wrap. Numbers and labels stay on their lines, which is why
// their columns need the full natural width.
int flagsOf(const payment::LedgerCell& cell) {
  if (cell.isNumber()) return Qt::AlignRight | Qt::AlignVCenter;
  if (cell.column == payment::LedgerColumn::Label) return Qt::AlignCenter;
  return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}

constexpr int kHeaderFlags = Qt::AlignCenter | Qt::TextWordWrap;

// Each column starts at 8 mm and grows to its widest header word and its widest cell. The result
// is a wish in device dots that need not add up to the page width; table() scales it.
std::vector<double> Layout::widths(const payment::LedgerTable& table, double points) const {
  std::vector<double> w(table.columns.size(), mm(8));
  for (const payment::PlacedHeader& h : payment::placedHeader(table)) {
    // A header over several columns says nothing about the width of any one of them.
    if (h.cell->colSpan != 1) continue;
    const auto c = static_cast<std::size_t>(h.col);
    w[c] = std::max(w[c], widestWord(qt(payment::plainText(h.cell->html)), points));
  }
  for (const payment::LedgerRow& row : table.rows) {
    for (std::size_t c = 0; c < row.cells.size() && c < w.size(); ++c) {
      const double natural = textWidth(cellText(row.cells[c]), points, false);
      const bool name = row.cells[c].column == payment::LedgerColumn::Name;
      // A name asks for no more than its share and wraps beyond it: with 180 mm between the
      // margins it stops at 54 mm, leaving the rest to the figures.
      w[c] = std::max(w[c], name ? std::min(natural, width() * kNameShare) : natural);
    }
  }
  return w;
}

void Layout::table(const payment::LedgerTable& table) {
  // The largest type whose columns fit the width, the columns then widened or narrowed
  // alike to fill it.
  double points = kLargestTablePoints;
  std::vector<double> w = widths(table, points);
  const auto total = [&w] { return std::accumulate(w.begin(), w.end(), 0.0); };
  // Tries 9 points, then half a point less each time down to 6. The widths are measured anew at
  // each size because the text shrinks with the type while the 8 mm minimum and the padding do
  // not.
  while (total() > width() && points > kSmallestTablePoints) {
    points -= 0.5;
    w = widths(table, points);
  }
  // Columns of 150 mm on a width of 180 mm grow by 1.2; columns of 200 mm, still too wide at 6
  // points, shrink by 0.9. The table must have at least one column, or the total is 0.
  const double scale = width() / total();
  for (double& c : w) c *= scale;
  // Holds one edge more than there are columns, so the right edge of a cell that reaches the last
  // column can be looked up like any other.
  std::vector<double> x(w.size() + 1, left());
  for (std::size_t c = 0; c < w.size(); ++c) x[c + 1] = x[c] + w[c];

  // The header rows' heights: each row's own cells, then the cells spanning both.
  const std::vector<payment::PlacedHeader> placed = payment::placedHeader(table);
  std::array<double, 2> rowHeight{};
  const auto spanWidth = [&x](const payment::PlacedHeader& h) {
    return x[static_cast<std::size_t>(h.col) + static_cast<std::size_t>(h.cell->colSpan)] -
           x[static_cast<std::size_t>(h.col)];
  };
  const auto headerHeight = [&](const payment::PlacedHeader& h) {
    return height(qt(payment::plainText(h.cell->html)), spanWidth(h) - 2 * mm(kPad), points, true,
                  kHeaderFlags);
  };
  // This pass must finish before the next one, which needs the final height of the first row.
  for (const payment::PlacedHeader& h : placed) {
    if (h.cell->rowSpan == 1) {
      auto& r = rowHeight[static_cast<std::size_t>(h.row)];
      r = std::max(r, headerHeight(h));
    }
  }
  for (const payment::PlacedHeader& h : placed) {
    // A cell spanning both rows enlarges only the second, by what it lacks: with rows of 10 and 6
    // and a spanning cell of 20, the second row becomes 10.
    if (h.cell->rowSpan > 1) rowHeight[1] = std::max(rowHeight[1], headerHeight(h) - rowHeight[0]);
  }
  // Draws at the current position and moves it below the header, so it can be repeated after each
  // page break.
  const auto header = [&] {
    for (const payment::PlacedHeader& h : placed) {
      const double top = y_ + (h.row == 0 ? 0 : rowHeight[0]);
      const double tall = h.cell->rowSpan > 1 ? rowHeight[0] + rowHeight[1]
                                              : rowHeight[static_cast<std::size_t>(h.row)];
      add({QRectF(x[static_cast<std::size_t>(h.col)], top, spanWidth(h), tall),
           qt(payment::plainText(h.cell->html)), kHeaderFlags, true, true, points});
    }
    y_ += rowHeight[0] + rowHeight[1];
  };
  const auto rowHeightOf = [&](const payment::LedgerRow& row) {
    double h = 0;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      h = std::max(h, height(cellText(row.cells[c]), w[c] - 2 * mm(kPad), points, false,
                             flagsOf(row.cells[c])));
    }
    return h;
  };
  // The header moves to a new page together with the first row, so that it never stands alone at
  // the bottom above rows printed overleaf.
  const double first = table.rows.empty() ? 0 : rowHeightOf(table.rows.front());
  if (y_ + rowHeight[0] + rowHeight[1] + first > bottom()) start(pages.back().orientation);
  header();
  for (const payment::LedgerRow& row : table.rows) {
    const double h = rowHeightOf(row);
    // Rows are not split. The new page has the same orientation, so the column edges and row
    // height computed before still hold.
    if (y_ + h > bottom()) {
      start(pages.back().orientation);
      header();  // on every page of the table
    }
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      add({QRectF(x[c], y_, w[c], h), cellText(row.cells[c]), flagsOf(row.cells[c]), false, true,
           points});
    }
    y_ += h;
  }
}

// Wide tables go across the page.
QPageLayout::Orientation orientationOf(const payment::ReportLedger& report) {
  // One table of nine or more columns turns the whole report across the page; with eight at most,
  // or no tables, it stays upright.
  std::size_t widest = 0;
  for (const payment::LedgerTable& t : report.tables) widest = std::max(widest, t.columns.size());
  return widest > 8 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

constexpr int kParagraph = Qt::AlignLeft | Qt::TextWordWrap;
constexpr int kRightParagraph = Qt::AlignRight | Qt::TextWordWrap;

void headingPage(Layout& layout, const payment::OutputHeading& heading) {
  layout.start(QPageLayout::Portrait);
  layout.text(QStringLiteral("Расчет платы за загрязнение окружающей природной среды"),
              kTitlePoints + 2, true, Qt::AlignHCenter | Qt::TextWordWrap);
  layout.gap(6);
  for (const payment::HeadingLine& line : heading.lines()) {
    layout.text(qt(line.label) + QStringLiteral(": ") + qt(line.text), kTextPoints, false,
                kParagraph);
    layout.gap(1);
  }
}

// Each report opens its own page, which also sets the orientation that its continuation pages
// inherit. Warnings go directly under the title, ahead of the figures they concern.
void reportPages(Layout& layout, const payment::ReportLedger& report) {
  layout.start(orientationOf(report));
  layout.text(qt(payment::plainText(report.title)), kTitlePoints, true,
              Qt::AlignHCenter | Qt::TextWordWrap);
  for (const std::string& warning : report.warnings) {
    layout.text(QStringLiteral("Ошибка в расчете! ") + qt(warning), kTextPoints, true,
                Qt::AlignHCenter | Qt::TextWordWrap);
  }
  for (const payment::LedgerTable& table : report.tables) {
    layout.gap();
    layout.table(table);
  }
  layout.gap(4);
  layout.text(QStringLiteral("Примечание:"), kTextPoints, true, kParagraph);
  for (const payment::LedgerNote& note : report.notes) {
    // Only the note's text is converted from markup; the typed part is appended as it is, so
    // characters in it that resemble markup are kept.
    layout.text(qt(payment::plainText(note.text) + note.typed), kTextPoints, false, kParagraph);
  }
  if (report.resort) {
    layout.text(qt(payment::plainText(payment::texts::kResortNote)), kTextPoints, false,
                kParagraph);
  }
  layout.gap(4);
  layout.text(qt(payment::plainText(payment::texts::kGrandTotalLabel)) + QStringLiteral(" ") +
                  numberText(report.grandTotal, 2) + QStringLiteral(" руб."),
              kTextPoints, true, kRightParagraph);
  layout.text(QStringLiteral("в том числе:"), kTextPoints, false, kRightParagraph);
  for (const payment::LedgerSum& sum : report.sums) {
    layout.text(qt(payment::plainText(sum.label)) + QStringLiteral(" ") + numberText(sum.value, 2) +
                    QStringLiteral(" руб."),
                kTextPoints, false, kRightParagraph);
  }
}

// The summary matrix as a table of the ledger's own kind.
payment::LedgerTable summaryTable(const payment::FeeLedger& ledger) {
  // Built as an ordinary ledger table so that the same code measures, breaks and draws it.
  payment::LedgerTable table{.name = "Сводка"};
  table.header[0].push_back({"Отчет"});
  table.columns.push_back(payment::LedgerColumn::Name);
  // The column names must be as many as the matrix cells of a row, kRowTotal + 1, for headers and
  // figures to line up.
  for (std::string_view column : payment::kSummaryColumnNames) {
    table.header[0].push_back({std::string(column)});
    table.columns.push_back(payment::LedgerColumn::Fee);
  }
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
    payment::LedgerRow row{.gridRow = static_cast<int>(r)};
    row.cells.push_back(
        payment::textCell(payment::LedgerColumn::Name, payment::kSummaryRowNames[r]));
    // The bound is inclusive, so the row's total is printed as the last column.
    for (std::size_t c = 0; c <= payment::kRowTotal; ++c) {
      row.cells.push_back(
          payment::numberCell(payment::LedgerColumn::Fee, ledger.matrix[r][c], 10, 2));
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

// The order of these calls is the order of the pages: heading, reports as the ledger holds them,
// summary. The summary starts a page of its own, so a landscape report before it does not affect
// it.
std::vector<Page> layOut(const payment::FeeLedger& ledger, const payment::OutputHeading& heading,
                         const QPaintDevice& device) {
  Layout layout(device);
  headingPage(layout, heading);
  for (const payment::ReportLedger& report : ledger.reports) reportPages(layout, report);
  layout.start(QPageLayout::Portrait);
  layout.text(QStringLiteral("Сводная таблица платы за загрязнение окружающей природной среды"),
              kTitlePoints, true, Qt::AlignHCenter | Qt::TextWordWrap);
  layout.gap();
  layout.table(summaryTable(ledger));
  // The pages are a member of the local layout, not a local themselves, so without the move they
  // would be copied.
  return std::move(layout.pages);
}

}  // namespace print
