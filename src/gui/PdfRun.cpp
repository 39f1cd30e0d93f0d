#include "gui/PdfRun.h"

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/ReportRun.h"
#include "print/FeePrint.h"

namespace gui {

int writePdfOf(const std::string& programFile, const std::filesystem::path& document,
               const std::filesystem::path& pdf, std::ostream& err) {
  if (core::sameFile(pdf, document)) {
    err << "ecofee: " << core::outputIsDocument(pdf.string()) << '\n';
    return static_cast<int>(document::RunStatus::NotWritten);
  }
  document::ReportRun run(programFile, err);
  if (run.compute(document)) {
    run.writeOutput(
        [&pdf](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
          return print::writePdf(pdf.string(), ledger, heading);
        });
  }
  return static_cast<int>(run.finish("PDF записан"));
}

}  // namespace gui
