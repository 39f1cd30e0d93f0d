#pragma once
// The measures of the printed page and its type, shared by the layout and the painter.

#include <QFont>
#include <QPageLayout>
#include <QPaintDevice>
#include <QSizeF>

namespace print {

// Millimetres.
inline constexpr double kMargin = 15;
inline constexpr double kFooter = 10;  // the page number's band above the bottom margin
inline constexpr double kGap = 2;
inline constexpr double kPad = 1;  // inside a table's cell

inline QSizeF pageSizeMm(QPageLayout::Orientation orientation) {
  constexpr double kShort = 210;
  constexpr double kLong = 297;
  return orientation == QPageLayout::Landscape ? QSizeF(kLong, kShort) : QSizeF(kShort, kLong);
}

inline double dotsPerMm(const QPaintDevice& device) {
  constexpr double kMmPerInch = 25.4;
  return device.logicalDpiY() / kMmPerInch;
}

// Black on white, in the typeface the package installs.
inline QFont fontOf(double points, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace print
