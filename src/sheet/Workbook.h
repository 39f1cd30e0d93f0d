#pragma once
// The fee as an .xlsx workbook: a sheet of the enterprise's details and the summary, then
// one sheet per table of the report pages (the waste page's two tables on two), with the
// pages' rows and columns; numbers are stored as numbers, rounded to the decimals their
// page shows and formatted with as many.

#include <string>

#include "payment/FeeLedger.h"
#include "payment/Heading.h"

namespace sheet {

// The first sheet, and the longest name a sheet may have.
inline constexpr std::string_view kSummarySheet = "Сводка";
inline constexpr std::size_t kMaxSheetName = 31;

// Writes the workbook into `file`, replacing it only once it is complete. Returns an
// empty text, or why it was not written.
std::string writeWorkbook(const std::string& file, const payment::FeeLedger& ledger,
                          const payment::OutputHeading& heading);

}  // namespace sheet
