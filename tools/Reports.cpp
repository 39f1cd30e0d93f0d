/*
 * Computes a saved document and writes its pages only if the computation succeeds.
 */
#include "Reports.h"

#include "document/ReportRun.h"

namespace script {

int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err) {
  document::ReportRun run(programFile, "ecofee-script", err);
  if (run.compute(document)) run.writePages(folder);
  // Also reached when compute fails, so finish supplies the status either way.
  return static_cast<int>(run.finish());
}

}  // namespace script
