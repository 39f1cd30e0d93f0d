/*
 * Computes one document and, if that succeeds, has the same run write its pages and, when a path
 * was given, a workbook from the same ledger. The run's finish then gives the exit status. A
 * workbook path that names the document itself ends the call before anything is computed or
 * written.
 */
#include "Reports.h"

#include "QuietStandardError.h"
#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/ReportRun.h"
#include "sheet/Workbook.h"

namespace script {

int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook) {
  if (!workbook.empty() && core::sameFile(workbook, document)) {
    err << "ecofee-script: " << core::outputIsDocument(workbook.string()) << '\n';
    return 1;
  }
  document::ReportRun run(programFile, err);
  if (run.compute(document)) {
    // What the fee counts without its being in a log: the user may not know it is there.
    const std::vector<std::string>& pending = run.program().form1.countedPending();
    if (!pending.empty()) {
      err << document.string() << ": учтены недобавленные значения: ";
      for (const std::string& group : pending) {
        // The addresses are compared, not the texts, so just the first element goes without a
        // comma even if a later one reads the same.
        err << (&group == &pending.front() ? "" : ", ") << group;
      }
      err << '\n';
    }
    run.writePages(folder);
    if (!workbook.empty()) {
      run.writeOutput(
          [&workbook](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
            const QuietStandardError quiet;
            return sheet::writeWorkbook(workbook.string(), ledger, heading);
          });
    }
  }
  return static_cast<int>(run.finish());
}

}  // namespace script
