#pragma once
// The comparison of two enterprises' fees as a PDF: a heading with both documents, their
// details and rate files, the table of changes with its header on every page, and the
// chart of the largest changes as a picture, landscape.

#include <QImage>
#include <ctime>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "payment/ComparisonView.h"

namespace print {

// Written as every PDF of the program; returns an empty text, or why it was not written.
std::string writeComparisonPdf(const std::string& file, const payment::ComparisonView& view,
                               const std::vector<std::string>& heading, const QImage& chart,
                               std::time_t made, core::FileSteps steps = {});

}  // namespace print
