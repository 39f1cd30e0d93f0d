/*
 * Builds one HTML string from the comparison view, lets Qt's rich text lay it out and prints it on
 * landscape pages. The file itself is written by writePdfFile, which hands a ready writer to the
 * callback here. The chart travels apart from the HTML, as a document resource found by its name.
 */
#include "print/ComparisonPdf.h"

#include <QTextDocument>
#include <QUrl>

#include "print/FeePrint.h"
#include "print/FeeStyle.h"

namespace print {

namespace {

// The size for the whole document, not only the table: it is set through the default font.
constexpr double kTablePoints = 7;

QString escaped(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped();
}

// The document as Qt's rich text lays it out: its table repeats the header row on each
// page.
QString html(const payment::ComparisonView& view, const std::vector<std::string>& heading,
             bool chart) {
  QString out = QStringLiteral("<h3>%1</h3>").arg(escaped(view.title));
  for (const std::string& line : heading) out += QStringLiteral("<p>%1</p>").arg(escaped(line));
  out += QStringLiteral(
      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><thead><tr>");
  for (const std::string& h : view.headers) out += QStringLiteral("<th>%1</th>").arg(escaped(h));
  out += QStringLiteral("</tr></thead>");
  for (const payment::ComparisonLine& line : view.lines) {
    out += QStringLiteral("<tr>");
    for (std::size_t c = 0; c < line.cells.size(); ++c) {
      // The column is looked up by the cell's position, so a line may hold no more cells than
      // there are declared columns.
      const bool number = payment::kComparisonColumns[c].number;
      const QString text = escaped(line.cells[c].text);
      // Number columns align right, and a line with a negative row is set in bold.
      out += QStringLiteral("<td%1>%2</td>")
                 .arg(number ? QStringLiteral(" align=\"right\"") : QString(),
                      line.row < 0 ? QStringLiteral("<b>%1</b>").arg(text) : text);
    }
    out += QStringLiteral("</tr>");
  }
  out += QStringLiteral("</table>");
  if (chart) out += QStringLiteral("<p><img src=\"chart.png\" width=\"900\"></p>");
  return out;
}

}  // namespace

std::string writeComparisonPdf(const std::string& file, const payment::ComparisonView& view,
                               const std::vector<std::string>& heading, const QImage& chart,
                               std::time_t made, core::FileSteps steps) {
  return writePdfFile(
      file, QString::fromStdString(view.title), made,
      [&](QPdfWriter& writer) {
        writer.setPageOrientation(QPageLayout::Landscape);
        QTextDocument document;
        document.setDefaultFont(fontOf(kTablePoints, false));
        if (!chart.isNull()) {
          // The name must match the one in the img tag, or the picture is not found; a null chart
          // gets neither resource nor tag.
          document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")),
                               chart);
        }
        document.setHtml(html(view, heading, !chart.isNull()));
        document.print(&writer);
        return true;
      },
      steps);
}

}  // namespace print
