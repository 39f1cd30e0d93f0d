#pragma once
// Where the fee comes from: the charged rows of the ledger ranked by their fee, each split
// into the tiers of its report, the largest as bars of their own and the rest as one
// bar, the reports as bars, and the substances that no rate charges. Plain data that a
// chart draws as it stands; every number is the ledger's, in roubles.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "payment/FeeLedger.h"

namespace payment {

// Each tier's name, as the reports' columns name it.
inline constexpr auto kTierNames = std::to_array<std::string_view>({
    "В пределах нормативов",
    "В пределах лимита",
    "Сверхлимит",
    "За допустимые выбросы",
    "За превышение допустимых выбросов",
});
static_assert(kTierNames.size() == kTierCount);

inline constexpr std::string_view kOthers = "прочие";
inline constexpr std::string_view kUnratedNote = "плата не начислена: нет ставки";
// Bars of their own; the rows after them make one bar.
inline constexpr std::size_t kLargestBars = 15;

using Tiers = std::array<double, kTierCount>;

// A charged row of the ledger, with its texts as the table shows them (decimal comma).
struct StructureRow {
  SummaryRow report = SummaryRow::Air;
  std::string reportName;  // "воздух", "отходы, полугодия"
  std::string substance;   // as the catalogue names it
  std::string label;       // "Оксид азота — воздух"
  FeeGrid grid = FeeGrid::None;
  int gridRow = -1;  // -1: a fuel, listed in no grid
  Tiers tiers{};
  double total = 0;
  double share = 0;    // per cent of the whole fee
  std::string amount;  // a half-year row: both halves, each with its unit
  std::string rate;    // the same
  std::array<std::string, kTierCount> tierTexts;  // empty for a tier its report has not
  std::string totalText;
  std::string shareText;
};

struct StructureBar {
  std::string label;
  Tiers tiers{};
  double total = 0;
  // The rows of the table it sums, in its order (one but for "прочие"); for a report's
  // bar, none.
  std::vector<std::size_t> rows;
};

struct FeeStructure {
  std::vector<StructureRow> rows;     // by total, the largest first
  std::vector<StructureBar> bars;     // the largest rows, then "прочие" if any are left
  std::vector<StructureBar> reports;  // in the ledger's order
  // The ledger's substances without a rate, each "MEDIUM: NAME — плата не начислена: нет
  // ставки".
  std::vector<std::string> unrated;
  double total = 0;  // the whole fee, as the summary sums it
};

// The structure of the fee of `ledger`, its bars as kLargestBars + 1 would show them.
FeeStructure feeStructure(const FeeLedger& ledger);

// The bars of `rows` (ranked, the largest first) where `room` bars fit: each row its own
// bar while all of them fit, else the largest `room` - 1 (never more than kLargestBars)
// and the rest as one bar "прочие".
std::vector<StructureBar> largestBars(const std::vector<StructureRow>& rows, std::size_t room);

// How the structure names a report's table ("воздух", "отходы, полугодия"), and the grid
// of the payment window it is listed in; empty and None for a table it does not know.
std::string_view tableName(SummaryRow report, std::size_t table);
FeeGrid tableGrid(SummaryRow report, std::size_t table);

}  // namespace payment
