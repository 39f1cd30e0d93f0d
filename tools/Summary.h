#pragma once
// `ecofee-script --summary FILE DOCUMENT…`: one row per saved enterprise with the sums of
// its summary page, then a row of the sums, as a table for a holding's ecologist.

#include <ctime>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "payment/FeeLedger.h"
#include "payment/Heading.h"

namespace script {

// One document's row: its details and summary matrix, or why it has none.
struct SummaryLine {
  std::string file;  // as the command line named it
  payment::EnterpriseDetails details;
  std::optional<payment::SummaryMatrix> matrix;
  std::string error;  // when matrix is empty
  bool refused = false;
  std::string notes;  // what the run told, one line each naming the document
};

// The row of the document computed as an output computes it (no page written).
SummaryLine summaryLine(const std::string& programFile, const std::filesystem::path& document);

// The rows of the documents in their order, computed in `jobs` worker processes forked
// before any thread starts (one: in this process). A worker that dies leaves its
// documents' rows with the reason.
std::vector<SummaryLine> summaryLines(const std::string& programFile,
                                      const std::vector<std::filesystem::path>& documents,
                                      unsigned jobs);

// The whole run: each document's row, the table written to file (.csv or .xlsx by its
// ending); the exit status: 1 when a document failed or the file was not written, else 3
// when a document held refused lines, else 0. The ending is checked by the caller.
int writeSummary(const std::string& programFile, const std::filesystem::path& file,
                 const std::vector<std::filesystem::path>& documents, unsigned jobs,
                 std::ostream& err);

// A cell of the table: a text, or roubles (shown to the kopeck).
struct SummaryCell {
  std::string text;
  std::optional<double> money;
};
using SummaryTable = std::vector<std::vector<SummaryCell>>;

// The table both files show: the header, a row per document, the row of the sums.
SummaryTable summaryTable(const std::vector<SummaryLine>& lines);

// The table as CSV: UTF-8, a header line, `;` between fields, decimal comma.
std::string summaryCsv(const std::vector<SummaryLine>& lines);

// The table as a workbook of one sheet, made at `made` (the program's clock); returns an
// empty text, or why it was not written.
std::string writeSummaryBook(const std::filesystem::path& file, const SummaryTable& table,
                             std::time_t made);

}  // namespace script
