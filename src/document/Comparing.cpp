#include "document/Comparing.h"

#include <functional>
#include <sstream>

namespace document {

namespace {

ComparedDocument computed(const std::string& programFile, std::filesystem::path file,
                          const std::string& rateFile,
                          const std::function<bool(ReportRun&)>& compute) {
  ComparedDocument compared{.file = std::move(file)};
  std::ostringstream notes;
  ReportRun run(programFile, notes, rateFile);
  if (compute(run)) {
    compared.rateFile = run.program().form4.rateFile();
    compared.unrated = run.program().form4.Memo1.lines();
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

}  // namespace

ComparedDocument computeForComparison(const std::string& programFile,
                                      const std::filesystem::path& file,
                                      const std::string& rateFile) {
  return computed(programFile, file, rateFile, [&](ReportRun& run) { return run.compute(file); });
}

ComparedDocument computeForComparison(const std::string& programFile, const std::string& text,
                                      const std::string& name, const std::string& rateFile) {
  return computed(programFile, name, rateFile,
                  [&](ReportRun& run) { return run.compute(text, name); });
}

payment::Comparison compareDocuments(const ComparedDocument& other,
                                     const ComparedDocument& current) {
  return payment::compare({&*other.ledger, other.file.filename().string()},
                          {&*current.ledger, current.file.filename().string()});
}

}  // namespace document
