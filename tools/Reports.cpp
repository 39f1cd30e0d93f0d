#include "Reports.h"

#include <optional>

#include "core/Errors.h"
#include "document/ReportRun.h"
#include "sheet/Workbook.h"

namespace script {

int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook) {
  document::ReportRun run(programFile, "ecofee-script", err);
  if (run.compute(document)) {
    // The fee as the run will find it; a text that is not a number stops the run below.
    std::optional<payment::FeeLedger> ledger;
    if (!workbook.empty()) {
      try {
        ledger = run.program().form4.feeLedger();
      } catch (const core::ConversionError&) {
      }
    }
    if (run.writePages(folder) && ledger) {
      const app::Program& p = run.program();
      const std::string failed = sheet::writeWorkbook(workbook.string(), *ledger,
                                                      payment::headingOf(p.form4, p.tsave, {}));
      if (!failed.empty()) {
        err << "ecofee-script: " << failed << '\n';
        run.outputFailed();
      }
    }
  }
  return static_cast<int>(run.finish());
}

}  // namespace script
