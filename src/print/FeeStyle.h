#pragma once
// The measures of the printed page and its type, shared by the layout and the painter.

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QSizeF>

namespace print {

// Millimetres.
inline constexpr double kMargin = 15;
inline constexpr double kFooter = 10;  // the page number's band above the bottom margin
inline constexpr double kGap = 2;
inline constexpr double kPad = 1;  // inside a table's cell

// The device's paper (A4, Letter, A3, as the dialog or the writer set it) in that
// orientation, in millimetres.
inline QSizeF paperMm(const QPagedPaintDevice& device, QPageLayout::Orientation orientation) {
  QPageLayout layout = device.pageLayout();
  layout.setOrientation(orientation);
  return layout.fullRect(QPageLayout::Millimeter).size();
}

inline double dotsPerMm(const QPaintDevice& device) {
  constexpr double kMmPerInch = 25.4;
  return device.logicalDpiY() / kMmPerInch;
}

// Black on white, in the typeface the package installs. Unshaped, so that the PDF's text
// is the text typed: shaping joins "fi" into one ligature, which a search of the PDF
// for "fi" does not find and a copy of it pastes as one character.
inline QFont fontOf(double points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace print
