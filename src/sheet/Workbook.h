#pragma once
// The fee as an .xlsx workbook: a sheet of the enterprise's details and the summary, then
// one sheet per table of the report pages (the waste page's two tables on two), with the
// pages' rows and columns; numbers are stored as numbers, rounded to the decimals their
// page shows and formatted with as many.

#include <string>

#include "core/AtomicFile.h"
#include "payment/FeeLedger.h"
#include "payment/Heading.h"

namespace sheet {

struct Xlsx;

// The first sheet, and the longest name a sheet may have.
inline constexpr std::string_view kSummarySheet = "Сводка";
inline constexpr std::size_t kMaxSheetName = 31;

// Writes the workbook into `file` as core::AtomicFile writes, replacing it only once it
// is complete and synced; steps: the system's write and sync, or a test's (the library
// writes its own parts with the system's). Returns an empty text, or why it was not
// written ("Не удалось записать «FILE»: REASON"). The library also says why on standard
// error; a program without windows keeps that line from the user. library: as for
// writeBook.
std::string writeWorkbook(const std::string& file, const payment::FeeLedger& ledger,
                          const payment::OutputHeading& heading, core::FileSteps steps = {},
                          const Xlsx* library = nullptr);

}  // namespace sheet
