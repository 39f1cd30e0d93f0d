#include "Reports.h"

#include "document/ReportRun.h"
#include "sheet/Workbook.h"

namespace script {

int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook) {
  document::ReportRun run(programFile, "ecofee-script", err);
  if (run.compute(document)) {
    run.writePages(folder);
    if (!workbook.empty()) {
      run.writeOutput(
          [&workbook](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
            return sheet::writeWorkbook(workbook.string(), ledger, heading);
          });
    }
  }
  return static_cast<int>(run.finish());
}

}  // namespace script
