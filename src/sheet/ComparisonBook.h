#pragma once
// The comparison of two enterprises' fees as a workbook: one sheet, the heading with both
// documents, their details and rate files, then the table of changes, money as numbers.

#include <ctime>
#include <string>
#include <vector>

#include "core/AtomicFile.h"
#include "payment/ComparisonView.h"

namespace sheet {

struct Xlsx;

inline constexpr std::string_view kComparisonSheet = "Сравнение";

// Returns an empty text, or why it was not written. library: as for writeBook.
std::string writeComparisonWorkbook(const std::string& file, const payment::ComparisonView& view,
                                    const std::vector<std::string>& heading, std::time_t made,
                                    core::FileSteps steps = {}, const Xlsx* library = nullptr);

}  // namespace sheet
