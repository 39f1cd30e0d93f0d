/*
 * Matches the rows of two fee ledgers and explains how each fee changed. Each ledger is first
 * flattened into rows keyed by report, table, name and occurrence, and the current rows are then
 * looked up among the other's. For a matched pair the fee is charged again with the new amount
 * under the old conditions, which splits the change into the amount's part and the rest. Rows left
 * on one side are listed too, the list is sorted by size of change, and what rounding leaves over
 * is worked out last.
 */
#include "payment/Comparison.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "core/Number.h"
#include "payment/Fees.h"
#include "payment/Format.h"

namespace payment {

namespace {

constexpr std::string_view kControlled = "ЕСТЬ";

// A row of one ledger under its key, with the inputs its fee is charged from.
struct Gathered {
  std::size_t reportIndex = 0;
  const ReportLedger* report = nullptr;
  int table = 0;
  std::string_view tableName;
  std::string name;
  int occurrence = 0;
  std::vector<double> amounts;
  std::vector<double> limits;
  std::vector<double> rates;
  double controlled = 0;  // a fuel's amount with control of its vehicles, and without
  double uncontrolled = 0;
  double fee = 0;
  int gridRow = -1;
  std::uint8_t decimals = 6;
};

using Key = std::tuple<SummaryRow, int, std::string, int>;

// Keeps the order of the cells, so that in the half-year table the first amount goes with the
// first limit and rate, and the second with the second.
std::vector<double> numbersOf(const LedgerRow& row, LedgerColumn column) {
  std::vector<double> found;
  for (const LedgerCell& cell : row.cells) {
    if (cell.column == column) found.push_back(cell.value);
  }
  return found;
}

std::uint8_t decimalsOf(const LedgerRow& row) {
  for (const LedgerCell& cell : row.cells) {
    if (cell.column == LedgerColumn::Amount) return cell.decimals;
  }
  return kDecimals;
}

std::string textOf(const LedgerRow& row, LedgerColumn column) {
  for (const LedgerCell& cell : row.cells) {
    if (cell.column == column) return cell.text;
  }
  return {};
}

// The rows of a ledger by key, in the ledger's order; a fuel's rows (one per state of
// control) as one.
std::vector<Gathered> gather(const FeeLedger& ledger) {
  std::vector<Gathered> rows;
  std::map<Key, std::size_t> at;
  for (std::size_t r = 0; r < ledger.reports.size(); ++r) {
    const ReportLedger& report = ledger.reports[r];
    const bool fuel = report.row == SummaryRow::Mobile;
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
      const LedgerTable& table = report.tables[t];
      // Starts anew for each table, so a name is numbered 0, 1 and so on within its own table.
      std::map<std::string, int> seen;
      for (const LedgerRow& row : table.rows) {
        std::string name = textOf(row, LedgerColumn::Name);
        const double amount = row.number(LedgerColumn::Amount);
        const double total = row.number(LedgerColumn::Total);
        const bool controlled = textOf(row, LedgerColumn::Label) == kControlled;
        if (fuel) {
          // Fuels use occurrence 0 throughout, so a second row of the same name finds the first
          // and is added to it. The limits, rates, grid row and decimals stay those of the first
          // row.
          const auto found = at.find(Key{report.row, static_cast<int>(t), name, 0});
          if (found != at.end()) {
            Gathered& g = rows[found->second];
            (controlled ? g.controlled : g.uncontrolled) += amount;
            // Recomputed from both shares, so amounts[0] is the whole amount: 30 with control and
            // 70 without give 100.
            g.amounts[0] = (core::Ext(g.controlled) + g.uncontrolled).toDouble();
            g.fee = roundedTo((core::Ext(g.fee) + total).toDouble(), 2);
            continue;
          }
        }
        const int occurrence = fuel ? 0 : seen[name]++;
        Gathered g{.reportIndex = r,
                   .report = &report,
                   .table = static_cast<int>(t),
                   .tableName = table.name(),
                   .name = name,
                   .occurrence = occurrence,
                   .amounts = numbersOf(row, LedgerColumn::Amount),
                   .limits = numbersOf(row, LedgerColumn::Limit),
                   .rates = numbersOf(row, LedgerColumn::Rate),
                   .fee = roundedTo(total, 2),
                   .gridRow = row.gridRow,
                   .decimals = decimalsOf(row)};
        if (fuel) (controlled ? g.controlled : g.uncontrolled) = amount;
        // The index is taken before the push, so it points at the row about to be added. The name
        // can be moved here because g already has its own copy.
        at.emplace(Key{report.row, g.table, std::move(name), occurrence}, rows.size());
        rows.push_back(std::move(g));
      }
    }
  }
  return rows;
}

struct Coefficients {
  double ecological = 0;
  double inflation = 0;
  bool resort = false;
  core::Ext k() const { return reportCoefficient(inflation, ecological, resort); }
};

// The report's coefficients as its notes hold them typed: the ecological one first,
// inflation second (the ledger exists, so both are numbers).
Coefficients coefficientsOf(const ReportLedger& report) {
  // Relies on the report having at least two notes, in this order.
  return {.ecological = core::parseNumber(report.notes[0].typed),
          .inflation = core::parseNumber(report.notes[1].typed),
          .resort = report.resort};
}

// A value the row does not have counts as 0, so the fee formulas can ask for a fixed set of
// inputs.
double at(const std::vector<double>& values, std::size_t i) {
  return i < values.size() ? values[i] : 0.0;
}

// A row's fee, roubles rounded to kopecks, by the function its report charges it with:
// the amounts of `amounts`, the limits, rates and coefficients of `inputs`.
double feeOf(const Gathered& inputs, const Gathered& amounts) {
  const core::Ext k = coefficientsOf(*inputs.report).k();
  const auto a = [&](std::size_t i) { return at(amounts.amounts, i); };
  const auto l = [&](std::size_t i) { return at(inputs.limits, i); };
  const auto r = [&](std::size_t i) { return at(inputs.rates, i); };
  double fee = 0;
  switch (inputs.report->row) {
    case SummaryRow::Mobile: {
      // The amount in the other's shares of control: a change of control is not the amount's.
      const double total = a(0);
      double controlled = amounts.controlled;
      double uncontrolled = amounts.uncontrolled;
      const double before = (core::Ext(inputs.controlled) + inputs.uncontrolled).toDouble();
      // An equal total takes the old shares as they are, with no rounding from the division.
      // Otherwise they are scaled: 30 and 70 before with a total of 200 now give 60 and 140. An
      // old total of 0 has no shares to scale, so the current split stays.
      if (before == total) {
        controlled = inputs.controlled;
        uncontrolled = inputs.uncontrolled;
      } else if (before != 0) {
        controlled = (core::Ext(total) * inputs.controlled / before).toDouble();
        // Taken as the remainder, not scaled by itself, so that the two shares add up to the
        // total.
        uncontrolled = (core::Ext(total) - controlled).toDouble();
      }
      fee = (core::Ext(mobileFee(controlled, r(0), k, true).total()) +
             mobileFee(uncontrolled, r(0), k, false).total())
                .toDouble();
      break;
    }
    case SummaryRow::Waste:
      // Table 0 has one amount, limit and rate; the other waste table is charged from two such
      // sets, one for each half-year.
      fee = inputs.table == 0
                ? placementFee(a(0), l(0), r(0), k).total()
                : halfYearPlacementFee({a(0), l(0), r(0)}, {a(1), l(1), r(1)}, k).total();
      break;
    default:
      fee = tieredFee(a(0), l(0), l(1), r(0), k).total();
      break;
  }
  return roundedTo(fee, 2);
}

double difference(double now, double before) {
  // Subtracted in the extended type and then rounded to kopecks, so that results can be compared
  // with 0 exactly.
  return roundedTo((core::Ext(now) - before).toDouble(), 2);
}

void add(std::string& reasons, std::string_view reason) {
  if (!reasons.empty()) reasons += ", ";
  reasons += reason;
}

std::string reasonsOf(const Gathered& other, const Gathered& now) {
  const Coefficients before = coefficientsOf(*other.report);
  const Coefficients after = coefficientsOf(*now.report);
  std::string reasons;
  // The inputs are compared exactly, without a tolerance, and the order of these tests is the
  // order of the reasons in the text.
  if (other.amounts != now.amounts) add(reasons, reason::kAmount);
  if (other.rates != now.rates) add(reasons, reason::kRate);
  if (other.limits != now.limits) add(reasons, reason::kLimit);
  if (before.ecological != after.ecological) add(reasons, reason::kEcological);
  if (before.inflation != after.inflation) add(reasons, reason::kInflation);
  if (before.resort != after.resort) add(reasons, reason::kResort);
  // A fuel's shares with and without control; a new total alone is the amount's.
  const double otherTotal = at(other.amounts, 0);
  const double nowTotal = at(now.amounts, 0);
  // The shares are compared by cross-multiplying, which needs no division by a total that may be
  // 0. With 30 of 100 before and 60 of 200 now both products are 6000, so control is not a reason;
  // 50 of 200 would make it one.
  if (other.report->row == SummaryRow::Mobile &&
      (core::Ext(other.controlled) * nowTotal != core::Ext(now.controlled) * otherTotal)) {
    add(reasons, reason::kControl);
  }
  return reasons;
}

ComparedRow rowOf(const Gathered& g) {
  return {.report = g.report->row,
          .table = g.table,
          .tableName = g.tableName,
          .name = g.name,
          .occurrence = g.occurrence,
          .decimals = g.decimals};
}

std::string only(std::string_view name) {
  return "только в «" + std::string(name) + "»";
}

double grandTotal(const FeeLedger& ledger) {
  return roundedTo(ledger.matrix[at(SummaryRow::All)][kRowTotal], 2);
}

}  // namespace

// Both ledger pointers must be set, as they are followed without a check.
Comparison compare(const ComparedSide& other, const ComparedSide& current) {
  Comparison result{.otherName = other.name,
                    .thisName = current.name,
                    .otherTotal = grandTotal(*other.ledger),
                    .thisTotal = grandTotal(*current.ledger)};
  result.change = difference(result.thisTotal, result.otherTotal);

  const std::vector<Gathered> before = gather(*other.ledger);
  const std::vector<Gathered> after = gather(*current.ledger);
  std::map<Key, std::size_t> beforeAt;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const Gathered& g = before[i];
    beforeAt.emplace(Key{g.report->row, g.table, g.name, g.occurrence}, i);
  }
  // Ties in the reports' order (both ledgers list the five alike), then table, then grid
  // row.
  struct Ordered {
    ComparedRow row;
    std::size_t reportIndex;
    int table;
    int gridRow;
  };
  std::vector<Ordered> listed;
  std::vector<bool> matched(before.size(), false);
  for (const Gathered& now : after) {
    ComparedRow row = rowOf(now);
    row.inThis = true;
    row.thisAmounts = now.amounts;
    row.thisFee = now.fee;
    row.thisGridRow = now.gridRow;
    const auto found = beforeAt.find(Key{now.report->row, now.table, now.name, now.occurrence});
    if (found == beforeAt.end()) {
      // With no earlier row to charge against, the whole fee is the amount's part and restPart
      // stays 0.
      row.change = now.fee;
      row.amountPart = now.fee;
      row.reasons = only(current.name);
    } else {
      const Gathered& was = before[found->second];
      // Marked before the unchanged row is skipped below; otherwise the second loop would list
      // that row as missing from the current side.
      matched[found->second] = true;
      row.inOther = true;
      row.otherAmounts = was.amounts;
      row.otherFee = was.fee;
      row.otherGridRow = was.gridRow;
      row.change = difference(now.fee, was.fee);
      // If the fee goes from 100 to 150 and the new amount under the old conditions costs 120, the
      // amount's part is 20 and the rest is 30. The rest is the remainder, so the two parts add up
      // to the change.
      row.amountPart = difference(feeOf(was, now), was.fee);
      row.restPart = difference(row.change, row.amountPart);
      row.reasons = reasonsOf(was, now);
      // A row whose inputs changed while its fee did not is still listed, with its reasons.
      if (row.change == 0 && row.reasons.empty()) continue;
    }
    listed.push_back({std::move(row), now.reportIndex, now.table, now.gridRow});
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (matched[i]) continue;
    const Gathered& was = before[i];
    ComparedRow row = rowOf(was);
    row.inOther = true;
    row.otherAmounts = was.amounts;
    row.otherFee = was.fee;
    row.otherGridRow = was.gridRow;
    // A row that is gone counts as a fall to 0, so a fee of 40 gives -40.
    row.change = difference(0, was.fee);
    row.amountPart = row.change;
    row.reasons = only(other.name);
    listed.push_back({std::move(row), was.reportIndex, was.table, was.gridRow});
  }
  std::stable_sort(listed.begin(), listed.end(), [](const Ordered& a, const Ordered& b) {
    // Sizes are compared without their sign, so a fall of 50 comes before a rise of 30.
    const double x = std::fabs(a.row.change);
    const double y = std::fabs(b.row.change);
    if (x != y) return x > y;
    return std::tie(a.reportIndex, a.table, a.gridRow) <
           std::tie(b.reportIndex, b.table, b.gridRow);
  });
  core::Ext rows = 0;
  for (Ordered& o : listed) {
    rows += o.row.change;
    result.rows.push_back(std::move(o.row));
  }
  // Uses the rounded changes of the listed rows: if the totals differ by 10.01 and the rows add up
  // to 10.00, 0.01 is left.
  result.rounding = difference(result.change, rows.toDouble());
  return result;
}

}  // namespace payment
