/*
 * Builds a horizontal bar chart's frame: newBarChart gives an empty chart, then attachBarAxes
 * hands it the series and two new axes, all of which the chart then owns.
 */
#include "gui/BarChart.h"

#include <QBarCategoryAxis>
#include <QLocale>

namespace gui {

QChart* newBarChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  // Numbers on the axis as the program writes them: with a decimal comma.
  chart->setLocalizeNumbers(true);
  chart->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

QValueAxis* attachBarAxes(QChart& chart, QAbstractBarSeries& series, const QStringList& labels) {
  // The series and each axis must be in the chart before attachAxis can join them.
  chart.addSeries(&series);
  auto* categories = new QBarCategoryAxis;
  categories->append(labels);
  chart.addAxis(categories, Qt::AlignLeft);
  series.attachAxis(categories);
  auto* values = new QValueAxis;
  values->setLabelFormat(QStringLiteral("%.0f"));
  chart.addAxis(values, Qt::AlignBottom);
  series.attachAxis(values);
  return values;
}

}  // namespace gui
