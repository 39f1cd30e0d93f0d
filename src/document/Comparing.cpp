/*
 * Computes two documents independently and compares their fee ledgers. computed takes one document
 * through a ReportRun and keeps copies of the ledger and heading that an output would be given;
 * compareDocuments pairs two such results, and the line builders describe the sides.
 * writeComparison puts the steps together for a batch run and hands the result to the caller's
 * writer. Throughout, a missing ledger is what marks a document as not computed.
 */
#include "document/Comparing.h"

#include <functional>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"

namespace document {

namespace {

// Empty details are left out together with their separator, so a document with just an INN of 77
// and the year 2025 gives "ИНН 77, 2025". With no details at all the colon goes too.
std::string sideLine(const std::string& name, const payment::OutputHeading& heading) {
  std::string line = "«" + name + "»";
  std::string details;
  const payment::EnterpriseDetails& d = heading.details;
  for (const std::string* part : {&d.name, &d.inn, &d.year, &d.period}) {
    if (part->empty()) continue;
    if (!details.empty()) details += ", ";
    // Compares addresses, not texts: the label belongs to the inn field even if another field
    // holds the same characters.
    if (part == &d.inn) details += "ИНН ";
    details += *part;
  }
  if (!details.empty()) line += ": " + details;
  return line + "; ставки: " + heading.rateFile;
}

// compute selects the source, a file or a text, and the rest is common to both. It is called
// before this function returns, so the callers' lambdas may capture their arguments by reference.
ComparedDocument computed(const std::string& programFile, std::filesystem::path file,
                          const std::string& rateFile,
                          const std::function<bool(ReportRun&)>& compute) {
  ComparedDocument compared{.file = std::move(file)};
  std::ostringstream notes;
  ReportRun run(programFile, notes, rateFile);
  if (compute(run)) {
    // The callback takes the place of a page writer. It copies the ledger and heading because the
    // run that supplies them ends with this function.
    run.writeOutput(
        [&compared](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
          compared.ledger = ledger;
          compared.heading = heading;
          return std::string();
        });
  }
  const RunStatus status = run.finish("рассчитан для сравнения");
  // The ledger has the last word: if compute failed or the callback was not reached, the status is
  // NotWritten whatever finish returned.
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
  // The name serves as the file too, so the comparison and its heading show it as they would a
  // real file's name.
  return computed(programFile, name, rateFile,
                  [&](ReportRun& run) { return run.compute(text, name); });
}

// Both ledgers must be present, as they are dereferenced without a check; writeComparison tests
// for them first.
payment::Comparison compareDocuments(const ComparedDocument& other,
                                     const ComparedDocument& current) {
  return payment::compare({&*other.ledger, other.file.filename().string()},
                          {&*current.ledger, current.file.filename().string()});
}

std::vector<std::string> comparisonHeading(const payment::Comparison& comparison,
                                           const ComparedDocument& other,
                                           const ComparedDocument& current) {
  return {sideLine(comparison.otherName, other.heading),
          sideLine(comparison.thisName, current.heading)};
}

std::vector<std::string> unratedLines(const payment::Comparison& comparison,
                                      const ComparedDocument& other,
                                      const ComparedDocument& current) {
  std::vector<std::string> lines;
  for (const auto& [name, side] :
       {std::pair{&comparison.otherName, &other}, std::pair{&comparison.thisName, &current}}) {
    // A side that was not computed is passed over here, so this function can be called without
    // both ledgers.
    if (!side->ledger || side->ledger->unrated.empty()) continue;
    std::string names;
    for (const payment::UnratedSubstance& u : side->ledger->unrated) {
      names += (names.empty() ? "" : ", ") + u.line();
    }
    lines.push_back("«" + *name + "», нет ставки: " + names);
  }
  return lines;
}

RunStatus writeComparison(const std::string& programFile, const std::filesystem::path& document,
                          const std::filesystem::path& other, const std::string& otherRates,
                          const std::filesystem::path& output, std::ostream& err,
                          const ComparisonOutput& write) {
  // Done before anything is computed or written, so that a mistaken output path cannot cost the
  // user one of the two documents.
  for (const std::filesystem::path* file : {&document, &other}) {
    if (core::sameFile(output, *file)) {
      err << file->string() << ": " << core::outputIsDocument(output.string()) << '\n';
      return RunStatus::NotWritten;
    }
  }
  const ComparedDocument current = computeForComparison(programFile, document, {});
  const ComparedDocument past = computeForComparison(programFile, other, otherRates);
  // The notes go out before the ledgers are tested, since they tell why a document was not
  // computed.
  err << current.notes << past.notes;
  if (!current.ledger || !past.ledger) return RunStatus::NotWritten;
  const payment::Comparison comparison = compareDocuments(past, current);
  const std::string failed = write(comparison, comparisonHeading(comparison, past, current));
  if (!failed.empty()) {
    err << document.string() << ": " << failed << '\n';
    return RunStatus::NotWritten;
  }
  // Reached only once the output is written; refused lines in either document are enough to mark
  // the whole comparison.
  const bool refused = current.status == RunStatus::Refused || past.status == RunStatus::Refused;
  return refused ? RunStatus::Refused : RunStatus::Written;
}

}  // namespace document
