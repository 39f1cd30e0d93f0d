#pragma once
// This year against last year: the fee of two enterprises (or of one enterprise in two
// years) row by row, with what changed in each row's inputs and how much of the change
// of its fee the amount alone explains. Plain data from two ledgers; no program, no page.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "payment/FeeLedger.h"

namespace payment {

// One side of the comparison: a ledger and the name it is known by ("2025.ecofee").
struct ComparedSide {
  const FeeLedger* ledger = nullptr;
  std::string name;
};

// A substance (a kind of waste, a fuel) of one table as both documents charge it. A row
// is known by its report, its table, its name and, for a name listed twice in a table,
// its occurrence; a fuel by its name alone, with and without control together.
struct ComparedRow {
  SummaryRow report = SummaryRow::Air;
  int table = 0;  // the table of the report: the waste page's yearly 0 and half-year 1
  std::string_view tableName;
  std::string name;
  int occurrence = 0;
  bool inOther = false;
  bool inThis = false;
  // Tonnes (cubic metres) per year: the row's amounts in its table's order (the half-year
  // table has two); a fuel's amount with and without control together.
  std::vector<double> otherAmounts;
  std::vector<double> thisAmounts;
  std::uint8_t decimals = 6;  // of the amounts, as their page writes them
  double otherFee = 0;        // roubles, rounded to kopecks
  double thisFee = 0;
  // The change of the fee, and the part the amount alone gives: this amount charged with
  // the other's limits, rates and coefficients, less the other's fee; both in roubles.
  double change = 0;
  double amountPart = 0;
  double restPart = 0;
  std::string reasons;  // "количество, лимит"; "только в «NAME»" for a row one side has
  int otherGridRow = -1;
  int thisGridRow = -1;  // the payment window's grid row here; -1: none (a fuel, or absent)
};

struct Comparison {
  std::string otherName;
  std::string thisName;
  double otherTotal = 0;  // roubles: each summary's grand total
  double thisTotal = 0;
  double change = 0;  // thisTotal - otherTotal
  // What the rows' rounded changes leave out of the change of the totals; 0: nothing.
  double rounding = 0;
  // The rows whose fee or inputs differ, the largest change of the fee first.
  std::vector<ComparedRow> rows;
};

Comparison compare(const ComparedSide& other, const ComparedSide& current);

// The names of the reasons, as the comparison's table gives them.
namespace reason {
inline constexpr std::string_view kAmount = "количество";
inline constexpr std::string_view kRate = "ставка";
inline constexpr std::string_view kLimit = "лимит";
inline constexpr std::string_view kEcological = "коэффициент экоситуации";
inline constexpr std::string_view kInflation = "коэффициент инфляции";
inline constexpr std::string_view kResort = "курортная зона";
inline constexpr std::string_view kControl = "контроль";
}  // namespace reason

}  // namespace payment
