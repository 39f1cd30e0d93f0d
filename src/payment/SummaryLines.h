#pragma once
// The line numbers of the summary template (counted from 1) whose text the summary page
// replaces by the cells of the SummaryMatrix, by row and column.

#include <array>

namespace payment {

inline constexpr std::array<std::array<int, 4>, 6> kSummaryLines = {{
    {903, 911, 919, 928},      // air
    {943, 951, 959, 968},      // mobile sources
    {982, 990, 998, 1007},     // water
    {1021, 1029, 1037, 1046},  // unorganized discharge
    {1061, 1070, 1079, 1088},  // waste
    {1102, 1110, 1118, 1127},  // all reports
}};

}  // namespace payment
