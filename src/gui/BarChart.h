#pragma once
// What the program's horizontal bar charts share: the fee's structure and the comparison
// of two documents.

#include <QAbstractBarSeries>
#include <QChart>
#include <QStringList>
#include <QValueAxis>

namespace gui {

// A chart titled `title` whose numbers are written with a decimal comma, drawn at once.
QChart* newBarChart(const QString& title);

// Adds `series` to `chart` with its categories `labels` down the left side (the first at
// the bottom) and whole roubles along the bottom; gives the value axis, whose range the
// caller completes before `applyNiceNumbers()`.
QValueAxis* attachBarAxes(QChart& chart, QAbstractBarSeries& series, const QStringList& labels);

}  // namespace gui
