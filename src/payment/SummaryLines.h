#pragma once
// The summary of the fee: the rows of the SummaryMatrix, one per report and one for all
// of them, and the line numbers of the summary template (counted from 1) whose text the
// summary page replaces by the matrix's cells.

#include <array>
#include <cstddef>

namespace payment {

enum class SummaryRow : std::size_t {
  Air,     // within the norms, within the limit, over the limit
  Mobile,  // permissible emissions, excess, 0
  Water,   // as the air
  Runoff,  // the unorganized discharge, as the air
  Waste,   // within the limit, 0, over the limit
  All,     // the sums of the rows above
};
inline constexpr std::size_t kSummaryRows = 6;
// The column of a row's total, after the report's three.
inline constexpr std::size_t kRowTotal = 3;

constexpr std::size_t at(SummaryRow row) {
  return static_cast<std::size_t>(row);
}

// Roubles by row and column.
using SummaryMatrix = std::array<std::array<double, kRowTotal + 1>, kSummaryRows>;

// In the order of SummaryRow.
inline constexpr auto kSummaryLines = std::to_array<std::array<int, kRowTotal + 1>>({
    {903, 911, 919, 928},      // air
    {943, 951, 959, 968},      // mobile sources
    {982, 990, 998, 1007},     // water
    {1021, 1029, 1037, 1046},  // unorganized discharge
    {1061, 1070, 1079, 1088},  // waste
    {1102, 1110, 1118, 1127},  // all reports
});
static_assert(kSummaryLines.size() == kSummaryRows);
static_assert(at(SummaryRow::All) + 1 == kSummaryRows);

}  // namespace payment
