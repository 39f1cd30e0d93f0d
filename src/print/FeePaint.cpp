// The printed fee painted: the same code for the printer and for the PDF writer.
#include <QPainter>
#include <QPdfWriter>
#include <filesystem>

#include "print/FeePrint.h"
#include "print/FeeStyle.h"

namespace print {

// Each page's orientation has to be set before the step that opens it, begin() for the first page
// and newPage() for the rest, because Qt applies it when a page starts. An empty page list returns
// false before the device is touched.
bool paint(const std::vector<Page>& pages, QPagedPaintDevice& device) {
  if (pages.empty()) return false;
  device.setPageOrientation(pages.front().orientation);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double dpmm = dotsPerMm(device);
  const QString of = QString::number(pages.size());
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const Page& page = pages[i];
    if (i > 0) {
      device.setPageOrientation(page.orientation);
      if (!device.newPage()) return false;
    }
    painter.setPen(QPen(Qt::black, dpmm * 0.2));
    for (const Piece& piece : page.pieces) {
      painter.setFont(fontOf(piece.points, piece.bold));
      if (piece.framed) painter.drawRect(piece.box);
      const double pad = dpmm * kPad;
      painter.drawText(piece.box.adjusted(pad, pad, -pad, -pad), piece.flags, piece.text);
    }
    const QSizeF size = pageSizeMm(page.orientation) * dpmm;
    // Measured from the sheet's corner: on a portrait page the band runs from 15 to 195 mm across
    // and from 272 to 282 mm down.
    const QRectF footer(kMargin * dpmm, size.height() - (kMargin + kFooter) * dpmm,
                        size.width() - 2 * kMargin * dpmm, kFooter * dpmm);
    painter.setFont(fontOf(9, false));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Страница %1 из %2").arg(i + 1).arg(of));
  }
  return painter.end();
}

std::string writePdf(const std::string& file, const payment::FeeLedger& ledger,
                     const payment::OutputHeading& heading) {
  const std::filesystem::path target(file);
  // Written beside the target and put in its place only when complete.
  std::string hidden(1, '.');
  // For "fee.pdf" this gives ".fee.pdf.part" in the same folder, so the rename below stays within
  // one file system.
  hidden.append(target.filename().string()).append(".part");
  const std::filesystem::path temporary = target.parent_path() / hidden;
  bool painted = false;
  {
    QPdfWriter writer(QString::fromStdString(temporary.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    // With no margins the painter's origin is the paper's corner, which the footer's position
    // counts on.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    constexpr int kDotsPerInch = 300;
    // Set before layOut reads the writer: the boxes are in device pixels, here 300 / 25.4, about
    // 11.8 to the millimetre.
    writer.setResolution(kDotsPerInch);
    writer.setTitle(QStringLiteral("Расчет платы за загрязнение окружающей природной среды"));
    writer.setCreator(QStringLiteral("ecofee"));
    painted = paint(layOut(ledger, heading, writer), writer);
  }
  std::error_code error;
  // Runs after the block above has destroyed the writer, so the PDF is closed by then.
  if (painted) std::filesystem::rename(temporary, target, error);
  if (!painted || error) {
    std::filesystem::remove(temporary, error);
    return "не удалось записать " + file;
  }
  return {};
}

}  // namespace print
