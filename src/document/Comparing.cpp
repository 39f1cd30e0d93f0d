#include "document/Comparing.h"

#include <sstream>

namespace document {

ComparedDocument computeForComparison(const std::string& programFile,
                                      const std::filesystem::path& file,
                                      const std::string& rateFile) {
  ComparedDocument compared{.file = file};
  std::ostringstream notes;
  ReportRun run(programFile, "ecofee-script", notes, rateFile);
  if (run.compute(file)) {
    compared.rateFile = run.program().form4.rateFile();
    run.writeOutput(
        [&compared](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
          compared.ledger = ledger;
          compared.heading = heading;
          return std::string();
        });
  }
  const RunStatus status = run.finish();
  compared.status = compared.ledger ? status : RunStatus::NotWritten;
  compared.notes = std::move(notes).str();
  return compared;
}

payment::Comparison compareDocuments(const ComparedDocument& other,
                                     const ComparedDocument& current) {
  return payment::compare({&*other.ledger, other.file.filename().string()},
                          {&*current.ledger, current.file.filename().string()});
}

}  // namespace document
