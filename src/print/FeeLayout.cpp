// The layout of the printed fee: pieces placed page by page for the device's paper and
// resolution, so that each page is known before the first is painted and "из M" can be
// said. What a reader needs together stays together: a table's header with its first
// rows, a report's last rows with its notes and sums.
#include <QFontMetricsF>
#include <algorithm>
#include <numeric>

#include "payment/Format.h"
#include "payment/HandedText.h"
#include "payment/Texts.h"
#include "print/FeePrint.h"
#include "print/FeeStyle.h"

namespace print {

namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}
QString numberText(double value, std::uint8_t decimals) {
  return qt(payment::numberText(value, decimals));
}
QString handed(std::string_view html) {
  return qt(payment::handedText(html));
}

// A word longer than a line (the details allow a name of 300 characters without a
// space) would run off the page: a text with such a word wraps anywhere, the others at
// their blanks. Nothing is put into the text, which the PDF's reader searches and copies.
constexpr qsizetype kUnbroken = 20;
int wrapping(const QString& text) {
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c.isSpace() ? 0 : run + 1;
    if (run > kUnbroken) return Qt::AlignLeft | Qt::TextWrapAnywhere;
  }
  return Qt::AlignLeft | Qt::TextWordWrap;
}

constexpr double kTitlePoints = 12;
constexpr double kTextPoints = 10;
constexpr double kLargestTablePoints = 9;
constexpr double kSmallestTablePoints = 6;
constexpr double kNameShare = 0.3;    // of the width at most, before the name wraps
constexpr double kSlack = 1.5;        // millimetres between a cell's text and its frame
constexpr std::size_t kKeptRows = 2;  // a table's rows kept with its header, and with its end

constexpr int kParagraph = Qt::AlignLeft | Qt::TextWordWrap;
constexpr int kRightParagraph = Qt::AlignRight | Qt::TextWordWrap;
constexpr int kCentred = Qt::AlignHCenter | Qt::TextWordWrap;

// A paragraph over the page's width, with the gap above it in millimetres.
struct Paragraph {
  QString text;
  double points = kTextPoints;
  bool bold = false;
  int flags = kParagraph;
  double gapAbove = 0;
};
using Block = std::vector<Paragraph>;

class Layout {
 public:
  Layout(const QPagedPaintDevice& device, std::optional<QPageLayout::Orientation> chosen)
      : device_(device), chosen_(chosen), dpmm_(dotsPerMm(device)) {}

  std::vector<Page> pages;

  void start(QPageLayout::Orientation orientation) {
    const QPageLayout::Orientation o = chosen_.value_or(orientation);
    pages.push_back({o, paperMm(device_, o), {}});
    y_ = top();
  }
  void gap(double millimetres = kGap) { y_ += mm(millimetres); }

  // The block on this page, or whole on the next where it does not fit here.
  void keep(const Block& block) {
    if (!fits(height(block))) start(pages.back().orientation);
    for (const Paragraph& p : block) paragraph(p);
  }
  // The same for a short section; a page it begins takes the orientation of what
  // follows, and holds that too.
  void keepShort(const Block& block, QPageLayout::Orientation next) {
    if (!fits(height(block))) {
      start(next);
      shared_ = true;
    }
    for (const Paragraph& p : block) paragraph(p);
  }
  // A new page for what follows, unless a short section began one for it: then the rest
  // of that page.
  void begin(QPageLayout::Orientation orientation) {
    if (shared_) {
      gap(6);
    } else {
      start(orientation);
    }
    shared_ = false;
  }
  void paragraph(const Paragraph& p) {
    if (y_ > top()) gap(p.gapAbove);
    const double h = height(p);
    if (!fits(h)) start(pages.back().orientation);
    add({QRectF(left(), y_, width(), h), p.text, p.flags, p.bold, false, p.points});
    y_ += h;
  }
  double height(const Block& block) const {
    double h = 0;
    for (const Paragraph& p : block) h += mm(p.gapAbove) + height(p);
    return h;
  }
  // Whether a block this tall fits the rest of the page, or the page is still empty.
  bool fits(double h) const { return y_ + h <= bottom() || y_ <= top(); }
  // The height of a page below its top margin and above its footer.
  double pageRoom() const { return bottom() - top(); }

  // A table, and the heights of the report's notes and sums that follow it when it is the
  // report's last (0 otherwise): they stay on the page of its last rows, or the notes
  // alone where all of it would not fit one page, the sums then beginning the next.
  void table(const payment::LedgerTable& table, double notes, double sums);

 private:
  double mm(double millimetres) const { return millimetres * dpmm_; }
  double top() const { return mm(kMargin); }
  double left() const { return mm(kMargin); }
  double width() const { return mm(pages.back().paperMm.width()) - 2 * mm(kMargin); }
  double bottom() const { return mm(pages.back().paperMm.height()) - mm(kMargin + kFooter); }
  void add(Piece piece) { pages.back().pieces.push_back(std::move(piece)); }

  double height(const Paragraph& p) const {
    return height(p.text, width() - 2 * mm(kPad), p.points, p.bold, p.flags);
  }
  double height(const QString& text, double w, double points, bool bold, int flags) const {
    const QFontMetricsF metrics(fontOf(points, bold), &device_);
    return metrics.boundingRect(QRectF(0, 0, std::max(w, 1.0), 1e9), flags, text).height() +
           2 * mm(kPad);
  }
  double textWidth(const QString& text, double points, bool bold) const {
    const QFontMetricsF metrics(fontOf(points, bold), &device_);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
      widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest + 2 * mm(kPad) + mm(kSlack);
  }
  // The widest word of a header cell: narrower, the cell would break a word.
  double widestWord(const QString& text, double points) const {
    double widest = 0;
    for (const QString& word : QString(text)
                                   .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                   .split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      widest = std::max(widest, textWidth(word, points, true));
    }
    return widest;
  }

  std::vector<double> widths(const payment::LedgerTable& table, double points) const;

  const QPagedPaintDevice& device_;
  std::optional<QPageLayout::Orientation> chosen_;
  double dpmm_;
  double y_ = 0;
  bool shared_ = false;  // the page was begun by a short section, for what follows
};

QString cellText(const payment::LedgerCell& cell) {
  return cell.isNumber() ? numberText(cell.value, cell.decimals)
                         : qt(payment::corrected(cell.text));
}

// Only text cells other than labels may wrap. Numbers and labels stay on their lines, which is why
// their columns need the full natural width.
int flagsOf(const payment::LedgerCell& cell) {
  if (cell.isNumber()) return Qt::AlignRight | Qt::AlignVCenter;
  if (cell.column == payment::LedgerColumn::Label) return Qt::AlignCenter;
  return Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
}

constexpr int kHeaderFlags = Qt::AlignCenter | Qt::TextWordWrap;

std::vector<double> Layout::widths(const payment::LedgerTable& table, double points) const {
  std::vector<double> w(table.columns().size(), mm(8));
  for (const payment::HeaderCell& h : table.header()) {
    if (h.colSpan() != 1) continue;
    const auto c = static_cast<std::size_t>(h.first);
    w[c] = std::max(w[c], widestWord(handed(h.html), points));
  }
  for (const payment::LedgerRow& row : table.rows) {
    for (std::size_t c = 0; c < row.cells.size() && c < w.size(); ++c) {
      const double natural = textWidth(cellText(row.cells[c]), points, false);
      const bool name = row.cells[c].column == payment::LedgerColumn::Name;
      w[c] = std::max(w[c], name ? std::min(natural, width() * kNameShare) : natural);
    }
  }
  return w;
}

void Layout::table(const payment::LedgerTable& table, double notes, double sums) {
  // The largest type whose columns fit the width, the columns then widened or narrowed
  // alike to fill it.
  double points = kLargestTablePoints;
  std::vector<double> w = widths(table, points);
  const auto total = [&w] { return std::accumulate(w.begin(), w.end(), 0.0); };
  while (total() > width() && points > kSmallestTablePoints) {
    points -= 0.5;
    w = widths(table, points);
  }
  const double scale = width() / total();
  for (double& c : w) c *= scale;
  std::vector<double> x(w.size() + 1, left());
  for (std::size_t c = 0; c < w.size(); ++c) x[c + 1] = x[c] + w[c];

  // The header rows' heights: each row's own cells, then the cells spanning both.
  const std::span<const payment::HeaderCell> placed = table.header();
  std::array<double, 2> rowHeight{};
  const auto spanWidth = [&x](const payment::HeaderCell& h) {
    return x[static_cast<std::size_t>(h.last) + 1] - x[static_cast<std::size_t>(h.first)];
  };
  const auto headerHeight = [&](const payment::HeaderCell& h) {
    return height(handed(h.html), spanWidth(h) - 2 * mm(kPad), points, true, kHeaderFlags);
  };
  for (const payment::HeaderCell& h : placed) {
    if (h.rows == 1) {
      auto& r = rowHeight[static_cast<std::size_t>(h.row)];
      r = std::max(r, headerHeight(h));
    }
  }
  for (const payment::HeaderCell& h : placed) {
    if (h.rows > 1) rowHeight[1] = std::max(rowHeight[1], headerHeight(h) - rowHeight[0]);
  }
  const double headerTall = rowHeight[0] + rowHeight[1];
  const auto header = [&] {
    for (const payment::HeaderCell& h : placed) {
      const double at = y_ + (h.row == 0 ? 0 : rowHeight[0]);
      const double tall = h.rows > 1 ? headerTall : rowHeight[static_cast<std::size_t>(h.row)];
      add({QRectF(x[static_cast<std::size_t>(h.first)], at, spanWidth(h), tall), handed(h.html),
           kHeaderFlags, true, true, points});
    }
    y_ += headerTall;
  };
  std::vector<double> rowTall;
  for (const payment::LedgerRow& row : table.rows) {
    double h = 0;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      h = std::max(h, height(cellText(row.cells[c]), w[c] - 2 * mm(kPad), points, false,
                             flagsOf(row.cells[c])));
    }
    rowTall.push_back(h);
  }
  const std::size_t n = rowTall.size();
  const auto rowsTall = [&rowTall](std::size_t from, std::size_t to) {
    return std::accumulate(rowTall.begin() + static_cast<std::ptrdiff_t>(from),
                           rowTall.begin() + static_cast<std::ptrdiff_t>(to), 0.0);
  };
  // The header with its first rows; where these and the last rows overlap, the whole
  // table with the end.
  const bool overlapping = n < 2 * kKeptRows;
  const std::size_t lastRows = overlapping ? 0 : n - kKeptRows;
  const double end =
      headerTall + rowsTall(lastRows, n) + notes + sums <= pageRoom() ? notes + sums : notes;
  const double opening = headerTall + (overlapping ? rowsTall(0, n) + end : rowsTall(0, kKeptRows));
  if (!fits(opening)) start(pages.back().orientation);
  header();
  for (std::size_t i = 0; i < n; ++i) {
    double needed = rowTall[i];
    if (!overlapping && i == lastRows) needed = rowsTall(i, n) + end;
    // A page that holds the header alone takes its rows whatever comes.
    if (y_ + needed > bottom() && i > 0) {
      start(pages.back().orientation);
      header();  // on every page of the table
    }
    for (std::size_t c = 0; c < table.rows[i].cells.size(); ++c) {
      const payment::LedgerCell& cell = table.rows[i].cells[c];
      add({QRectF(x[c], y_, w[c], rowTall[i]), cellText(cell), flagsOf(cell), false, true, points});
    }
    y_ += rowTall[i];
  }
}

// Wide tables go across the page.
QPageLayout::Orientation orientationOf(const payment::ReportLedger& report) {
  return payment::printedAcross(report) ? QPageLayout::Landscape : QPageLayout::Portrait;
}

Paragraph title(const QString& text) {
  return {.text = text, .points = kTitlePoints, .bold = true, .flags = kCentred};
}

// The report's title and what it would say in a box.
Block opening(const payment::ReportLedger& report) {
  Block block{title(handed(report.title))};
  for (const std::string& warning : report.warnings) {
    block.push_back({.text = QStringLiteral("Ошибка в расчете! ") + qt(warning),
                     .bold = true,
                     .flags = kCentred});
  }
  return block;
}

Block notesOf(const payment::ReportLedger& report) {
  Block block{{.text = QStringLiteral("Примечание:"), .bold = true, .gapAbove = 4}};
  for (const payment::LedgerNote& note : report.notes) {
    block.push_back({.text = handed(note.text) + qt(note.typed)});
  }
  if (report.resort) block.push_back({.text = handed(payment::texts::kResortNote)});
  return block;
}

Block sumsOf(const payment::ReportLedger& report) {
  const auto rouble = [](double value) { return numberText(value, 2) + QStringLiteral(" руб."); };
  Block block{{.text = handed(payment::texts::kGrandTotalLabel) + QStringLiteral(" ") +
                       rouble(report.grandTotal),
               .bold = true,
               .flags = kRightParagraph,
               .gapAbove = 4},
              {.text = QStringLiteral("в том числе:"), .flags = kRightParagraph}};
  for (const payment::LedgerSum& sum : report.sums) {
    block.push_back({.text = handed(sum.label) + QStringLiteral(" ") + rouble(sum.value),
                     .flags = kRightParagraph});
  }
  return block;
}

bool charged(const payment::ReportLedger& report) {
  return std::any_of(report.tables.begin(), report.tables.end(),
                     [](const payment::LedgerTable& t) { return !t.rows.empty(); });
}

void headingPage(Layout& layout, const payment::OutputHeading& heading,
                 const std::vector<payment::UnratedSubstance>& unrated) {
  layout.start(QPageLayout::Portrait);
  layout.paragraph(
      {.text = QStringLiteral("Расчет платы за загрязнение окружающей природной среды"),
       .points = kTitlePoints + 2,
       .bold = true,
       .flags = kCentred});
  layout.gap(6);
  for (const payment::HeadingLine& line : heading.lines()) {
    const QString text = qt(line.label) + QStringLiteral(": ") + qt(line.text);
    layout.paragraph({.text = text, .flags = wrapping(text), .gapAbove = 1});
  }
  if (unrated.empty()) return;
  // What the reports charge nothing for, so that the copy handed in says so.
  layout.paragraph(
      {.text = qt(std::string(payment::kUnratedHeading)), .bold = true, .gapAbove = 4});
  for (const payment::UnratedSubstance& substance : unrated) {
    layout.paragraph({.text = qt(payment::corrected(std::string(substance.medium) + ": " +
                                                    substance.amountText()))});
  }
}

// A report without a charged row: its title and that nothing is charged, on the page of
// what came before, rather than a page of headers and sums of nothing. Where that page is
// full, it begins the page of what comes next, in that one's orientation.
void shortSection(Layout& layout, const payment::ReportLedger& report,
                  QPageLayout::Orientation next) {
  Block block = opening(report);
  block.front().gapAbove = 8;
  block.push_back({.text = QStringLiteral("Плата не начислена"), .flags = kCentred, .gapAbove = 1});
  layout.keepShort(block, next);
}

void reportPages(Layout& layout, const payment::ReportLedger& report) {
  layout.begin(orientationOf(report));
  for (const Paragraph& p : opening(report)) layout.paragraph(p);
  const Block notes = notesOf(report);
  const Block sums = sumsOf(report);
  for (const payment::LedgerTable& table : report.tables) {
    layout.gap();
    const bool last = &table == &report.tables.back();
    layout.table(table, last ? layout.height(notes) : 0, last ? layout.height(sums) : 0);
  }
  layout.keep(notes);
  layout.keep(sums);
}

// The summary matrix as a table of the ledger's own kind: the report, then its roubles.
constexpr auto kSummaryColumns = std::to_array<payment::TableColumn>({
    {payment::LedgerColumn::Name},
    {payment::LedgerColumn::Fee, 2},
    {payment::LedgerColumn::Fee, 2},
    {payment::LedgerColumn::Fee, 2},
    {payment::LedgerColumn::Fee, 2},
});
static_assert(kSummaryColumns.size() == payment::kSummaryColumnNames.size() + 1);
constexpr auto kSummaryHeader = std::to_array<payment::HeaderCell>({
    {"Отчет", 0, 0, 0},
    {payment::kSummaryColumnNames[0], 0, 1, 1},
    {payment::kSummaryColumnNames[1], 0, 2, 2},
    {payment::kSummaryColumnNames[2], 0, 3, 3},
    {payment::kSummaryColumnNames[3], 0, 4, 4},
});
constexpr payment::ReportTable kSummaryTable{.report = payment::SummaryRow::All,
                                             .name = "Сводка",
                                             .columns = kSummaryColumns,
                                             .header = kSummaryHeader};

payment::LedgerTable summaryTable(const payment::FeeLedger& ledger) {
  payment::LedgerTable table{.declared = &kSummaryTable};
  for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
    const auto& m = ledger.matrix[r];
    table.rows.push_back(
        {.gridRow = static_cast<int>(r),
         .cells = payment::declaredCells(kSummaryTable, {payment::kSummaryRowNames[r]},
                                         {m[0], m[1], m[2], m[3]})});
  }
  return table;
}

}  // namespace

std::vector<Page> layOut(const payment::FeeLedger& ledger, const payment::OutputHeading& heading,
                         const QPagedPaintDevice& device,
                         std::optional<QPageLayout::Orientation> chosen) {
  Layout layout(device, chosen);
  headingPage(layout, heading, ledger.unrated);
  const auto& reports = ledger.reports;
  for (auto report = reports.begin(); report != reports.end(); ++report) {
    if (charged(*report)) {
      reportPages(layout, *report);
      continue;
    }
    const auto next = std::find_if(report, reports.end(), charged);
    shortSection(layout, *report,
                 next == reports.end() ? QPageLayout::Portrait : orientationOf(*next));
  }
  layout.begin(QPageLayout::Portrait);
  layout.paragraph(
      title(QStringLiteral("Сводная таблица платы за загрязнение окружающей природной среды")));
  layout.gap();
  layout.table(summaryTable(ledger), 0, 0);
  return std::move(layout.pages);
}

}  // namespace print
