#pragma once
// What the user would see covered or cut on a window as it stands: a control outside
// its container, two controls over each other, a caption or an item wider or higher
// than its control. Only controls on screen count; an edit may sit over the blanks of
// its own label, so a label counts by the extent of its text.

#include <QChartView>
#include <string>
#include <vector>

#include "gui/FormView.h"

namespace gui_test {

// The whole window, or only the controls inside `within` (itself included).
std::vector<std::string> auditLayout(const gui::FormView& view,
                                     const ui::Control* within = nullptr);

// What is cut or covered on a chart as it is drawn: a text cut short with "...", two texts
// over each other (a bar's name over the next one's).
std::vector<std::string> auditChart(const QChartView& view);

}  // namespace gui_test
