#pragma once
// A report's table as it is declared once, beside the report that fills it: what each
// column holds (its kind, its decimals, the tier a fee column charges), the header grid of
// cells that name the columns they span, the sheet's and the chart's names and the payment
// window's grid its rows were listed in. The ledger's cells, the page, the print, the
// workbook and the structure of the fee all read it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "payment/SummaryLines.h"

namespace payment {

// What a column of a report's table holds.
enum class LedgerColumn : std::uint8_t {
  Name,       // the substance, the kind of waste or the fuel, as the catalogue names it
  Label,      // the hazard class of waste, or whether control of the vehicles is in place
  Amount,     // tonnes per year; cubic metres in the first half-year of waste
  Limit,      // the limit typed in the payment window, in the same unit
  Rate,       // roubles per tonne (per cubic metre)
  LimitRate,  // five times the rate: the rate within the agreed limit
  Fee,        // roubles of one tier of the fee
  Total,      // roubles of the row's tiers together
};

inline constexpr bool isNumberColumn(LedgerColumn kind) {
  return kind != LedgerColumn::Name && kind != LedgerColumn::Label;
}
// The page's padding of a number: 19 for amounts and limits, 10 for money.
inline constexpr std::uint8_t pageWidth(LedgerColumn kind) {
  return kind == LedgerColumn::Amount || kind == LedgerColumn::Limit ? 19 : 10;
}

// The tiers of the fee over all reports: the air, water and unorganized discharge charge
// within the norms, within the limit and over the limit; waste within the limit and over
// it; mobile sources for the permissible emissions and for their excess.
enum class FeeTier : std::uint8_t { WithinNorms, WithinLimit, OverLimit, Permissible, Excess };
inline constexpr std::size_t kTierCount = 5;

// The grid of the payment window that a ledger row was listed in.
enum class FeeGrid : std::uint8_t { None, Air, Water, Runoff, WasteYear, WasteHalfYear };

// The decimals of a column whose rows differ: each row's substance says (massDecimals).
inline constexpr std::uint8_t kBySubstance = 0xFF;

struct TableColumn {
  LedgerColumn kind = LedgerColumn::Name;
  std::uint8_t decimals = 0;      // for a number; kBySubstance where its rows differ
  std::optional<FeeTier> tier{};  // for a fee column, the tier it charges
};

// A cell of a table's header: its text with the page's line breaks, its row (0 or 1) and
// how many rows it spans down, and the first and last columns it spans.
struct HeaderCell {
  std::string_view html;
  int row = 0;
  int first = 0;
  int last = 0;
  int rows = 1;
  constexpr int colSpan() const { return last - first + 1; }
};

struct ReportTable {
  SummaryRow report = SummaryRow::Air;
  std::size_t index = 0;  // the report's nth table
  std::string_view name;  // short, for a sheet or a heading: within 31 characters
  std::string_view chartName;  // how the structure of the fee names it ("отходы, полугодия")
  FeeGrid grid = FeeGrid::None;
  std::span<const TableColumn> columns;
  std::span<const HeaderCell> header;  // row 0 from the left, then row 1 from the left

  // The header's height in rows.
  constexpr int headerRows() const {
    int rows = 0;
    for (const HeaderCell& cell : header) {
      rows = std::max(rows, cell.row + cell.rows);
    }
    return rows;
  }
};

// The tables of the reports, declared in their reports' files.
extern const ReportTable kAirTable;
extern const ReportTable kWaterTable;
extern const ReportTable kRunoffTable;
extern const ReportTable kWasteYearTable;
extern const ReportTable kWasteHalfYearTable;
extern const ReportTable kMobileTable;

// The nth table of a report; nullptr for one it does not have.
const ReportTable* declaredTable(SummaryRow report, std::size_t index);

}  // namespace payment
