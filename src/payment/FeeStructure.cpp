#include "payment/FeeStructure.h"

#include <algorithm>
#include <optional>

#include "core/Number.h"
#include "payment/Format.h"
#include "payment/Texts.h"

namespace payment {

namespace {

// The reports' bars, by the name of their tab or medium.
struct ReportName {
  SummaryRow report;
  std::string_view name;
};
constexpr auto kReportNames = std::to_array<ReportName>({
    {SummaryRow::Air, "Воздух"},
    {SummaryRow::Mobile, "Передвижные источники"},
    {SummaryRow::Water, "Вода"},
    {SummaryRow::Runoff, "Неорганизованный сброс"},
    {SummaryRow::Waste, "Отходы"},
});
// One summary row has no bar name here. A count that drifts from the names stops the build, where
// the lookup in feeStructure would silently skip an unnamed report.
static_assert(kReportNames.size() + 1 == kSummaryRows);

std::size_t at(FeeTier tier) {
  return static_cast<std::size_t>(tier);
}

// The number cells of a kind in a row, as the table shows them; for two, each with its
// unit.
std::string numbers(const LedgerRow& row, LedgerColumn column, bool halves,
                    std::array<std::string_view, 2> units) {
  std::string text;
  int nth = 0;
  for (const LedgerCell& cell : row.cells) {
    if (cell.column != column) continue;
    if (!text.empty()) text += " / ";
    text += numberText(cell.value, cell.decimals);
    if (halves) text += std::string(" ") + std::string(units[static_cast<std::size_t>(nth)]);
    ++nth;
  }
  return text;
}

// Whether another row of the table charges the same substance: a fuel burned partly
// under control, whose two rows the control column tells apart.
bool splitByControl(const LedgerTable& table, const LedgerRow& row) {
  return std::ranges::count(table.rows, row.substance, &LedgerRow::substance) > 1;
}

std::string_view controlSuffix(const LedgerRow& row) {
  for (const LedgerCell& cell : row.cells) {
    if (cell.column == LedgerColumn::Label) {
      return cell.text == texts::kControlled ? " (контроль есть)" : " (контроля нет)";
    }
  }
  return {};
}

StructureRow rowOf(const ReportTable& kind, const LedgerRow& row, bool split) {
  StructureRow out{.report = kind.report,
                   .reportName = std::string(kind.chartName),
                   .grid = kind.grid,
                   .gridRow = kind.grid == FeeGrid::None ? -1 : row.gridRow};
  for (const LedgerCell& cell : row.cells) {
    if (cell.column == LedgerColumn::Name) out.substance = cell.text;
  }
  // Its labels stay unique, so that a row is chosen again by its label.
  if (split) out.substance += controlSuffix(row);
  out.label = out.substance + " — " + out.reportName;
  int nth = 0;
  for (const TableColumn& column : kind.columns) {
    const std::optional<FeeTier>& tier = column.tier;
    if (!tier) continue;
    out.tiers[at(*tier)] = row.number(LedgerColumn::Fee, nth++);
    out.tierTexts[at(*tier)] = numberText(out.tiers[at(*tier)], 2);
  }
  out.total = row.number(LedgerColumn::Total);
  out.totalText = numberText(out.total, 2);
  const bool halves = kind.grid == FeeGrid::WasteHalfYear;
  out.amount = numbers(row, LedgerColumn::Amount, halves, {"куб.м", "т"});
  out.rate = numbers(row, LedgerColumn::Rate, halves, {"руб/куб.м", "руб/т"});
  return out;
}

void add(Tiers& to, const Tiers& tiers) {
  for (std::size_t t = 0; t < kTierCount; ++t) to[t] = (core::Ext(to[t]) + tiers[t]).toDouble();
}

}  // namespace

std::string_view tableName(SummaryRow report, std::size_t table) {
  const ReportTable* kind = declaredTable(report, table);
  return kind == nullptr ? std::string_view() : kind->chartName;
}

FeeGrid tableGrid(SummaryRow report, std::size_t table) {
  const ReportTable* kind = declaredTable(report, table);
  return kind == nullptr ? FeeGrid::None : kind->grid;
}

std::vector<StructureBar> largestBars(const std::vector<StructureRow>& rows, std::size_t room) {
  const std::size_t own = rows.size() <= std::min(room, kLargestBars)
                              ? rows.size()
                              : std::min(room > 0 ? room - 1 : 0, kLargestBars);
  std::vector<StructureBar> bars;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const StructureRow& row = rows[i];
    if (i < own) {
      bars.push_back({.label = row.label, .tiers = row.tiers, .total = row.total, .rows = {i}});
      continue;
    }
    if (i == own) bars.push_back({.label = std::string(kOthers)});
    StructureBar& others = bars.back();
    add(others.tiers, row.tiers);
    others.total = (core::Ext(others.total) + row.total).toDouble();
    others.rows.push_back(i);
  }
  return bars;
}

FeeStructure feeStructure(const FeeLedger& ledger) {
  FeeStructure out;
  for (const ReportLedger& report : ledger.reports) {
    for (std::size_t t = 0; t < report.tables.size(); ++t) {
      const ReportTable* kind = declaredTable(report.row, t);
      if (kind == nullptr) continue;
      for (const LedgerRow& row : report.tables[t].rows) {
        // A runoff substance that nothing rates is charged nothing: it is among the unrated.
        if (row.category < 0) continue;
        StructureRow charged = rowOf(*kind, row, splitByControl(report.tables[t], row));
        if (charged.total != 0) out.rows.push_back(std::move(charged));
      }
    }
    const ReportTable* first = declaredTable(report.row, 0);
    const auto* named = std::ranges::find_if(
        kReportNames, [&](const ReportName& n) { return n.report == report.row; });
    if (first == nullptr || named == kReportNames.end()) continue;
    StructureBar bar{.label = std::string(named->name), .total = report.grandTotal};
    std::size_t nth = 0;
    // The report's sums, in the page's order, charge the tiers of its first table's fees.
    for (const TableColumn& column : first->columns) {
      if (column.tier && nth < report.sums.size()) {
        bar.tiers[at(*column.tier)] = report.sums[nth++].value;
      }
    }
    out.reports.push_back(std::move(bar));
  }
  // The largest fee first; rows of one fee stay in the reports' order.
  std::ranges::stable_sort(out.rows, std::greater{}, &StructureRow::total);

  // The whole fee as the summary adds it, from the reports' unrounded sums, not again
  // from the rows' rounded fees.
  out.total = ledger.matrix[at(SummaryRow::All)][kRowTotal];
  for (StructureRow& row : out.rows) {
    row.share = out.total != 0 ? (core::Ext(row.total) * 100.0L / out.total).toDouble() : 0;
    row.shareText = numberText(row.share, 2);
  }

  out.bars = largestBars(out.rows, kLargestBars + 1);

  for (const UnratedSubstance& substance : ledger.unrated) {
    out.unrated.push_back(substance.line() + " — " + std::string(kUnratedNote));
  }
  return out;
}

}  // namespace payment
