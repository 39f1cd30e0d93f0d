// The printed fee painted: the same code for the printer and for the PDF writer.
#include <QPainter>

#include "print/FeePrint.h"
#include "print/FeeStyle.h"

namespace print {

// Finds the first chosen page, opens the device in its orientation, then asks for a new device
// page before each later chosen one.
bool paint(const std::vector<Page>& pages, QPagedPaintDevice& device, const QPageRanges& range,
           Sheets sheets) {
  const auto chosen = [&range](std::size_t i) {
    return range.isEmpty() || range.contains(static_cast<int>(i) + 1);
  };
  std::size_t first = 0;
  while (first < pages.size() && !chosen(first)) ++first;
  if (first == pages.size()) return false;
  // Set before the painter begins, because beginning opens the first page with the layout then in
  // force.
  device.setPageOrientation(pages[first].orientation);
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double dpmm = dotsPerMm(device);
  const QString of = QString::number(pages.size());
  for (std::size_t i = first; i < pages.size(); ++i) {
    if (!chosen(i)) continue;
    const Page& page = pages[i];
    if (i > first) {
      if (sheets == Sheets::AsLaidOut) device.setPageOrientation(page.orientation);
      if (!device.newPage()) return false;
    }
    painter.save();
    // For a portrait A4 first page, 210 mm wide, a landscape page's point (x, y) lands at (210 -
    // y, x), so its 297 mm width runs down the sheet. Save and restore keep the turn from the next
    // page.
    if (sheets == Sheets::OneOrientation && page.orientation != pages[first].orientation) {
      // Turned a quarter onto the first page's paper: its top along the paper's right.
      painter.translate(pages[first].paperMm.width() * dpmm, 0);
      painter.rotate(90);
    }
    painter.setPen(QPen(Qt::black, dpmm * 0.2));
    for (const Piece& piece : page.pieces) {
      painter.setFont(fontOf(piece.points, piece.bold));
      if (piece.framed) painter.drawRect(piece.box);
      const double pad = dpmm * kPad;
      painter.drawText(piece.box.adjusted(pad, pad, -pad, -pad), piece.flags, piece.text);
    }
    const QSizeF size = page.paperMm * dpmm;
    // The band the layout left free: on portrait A4 it runs from 272 to 282 mm.
    const QRectF footer(kMargin * dpmm, size.height() - (kMargin + kFooter) * dpmm,
                        size.width() - 2 * kMargin * dpmm, kFooter * dpmm);
    painter.setFont(fontOf(9, false));
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Страница %1 из %2").arg(i + 1).arg(of));
    painter.restore();
  }
  return painter.end();
}

}  // namespace print
