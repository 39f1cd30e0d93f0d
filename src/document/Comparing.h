#pragma once
// Two saved enterprises computed for a comparison, each as an output of the fee computes
// it (document::ReportRun: rewound to its last "Расчет платы", or "РАСЧЕТ" pressed with
// the limits it holds), in a program of its own: no page written, no recovery journal,
// nothing changed in either file.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "document/ReportRun.h"
#include "payment/Comparison.h"

namespace document {

struct ComparedDocument {
  std::filesystem::path file;  // a document without a file: its name
  // With the substances it charges nothing for (no rate), as every output has them.
  std::optional<payment::FeeLedger> ledger;
  payment::OutputHeading heading;  // its rate file among the rest
  // NotWritten: not computed (the notes say why); Refused: computed, but the document
  // holds refused lines.
  RunStatus status = RunStatus::NotWritten;
  std::string notes;  // what its run told, one line each
};

// rateFile: empty for cena.dat in the program's folder.
ComparedDocument computeForComparison(const std::string& programFile,
                                      const std::filesystem::path& file,
                                      const std::string& rateFile);

// The same for a document as a session holds it now (its journal's text), named `name`.
ComparedDocument computeForComparison(const std::string& programFile, const std::string& text,
                                      const std::string& name, const std::string& rateFile);

// The comparison of `current` against `other`, named by their files' names.
payment::Comparison compareDocuments(const ComparedDocument& other,
                                     const ComparedDocument& current);

// The heading of a comparison's window and outputs, the other document first, a line each:
// "«2025.ecofee»: ООО «Ромашка», ИНН 7701234567, 2025 год; ставки: /…/cena.dat".
std::vector<std::string> comparisonHeading(const payment::Comparison& comparison,
                                           const ComparedDocument& other,
                                           const ComparedDocument& current);

// The substances without a rate, a line for each document that has any, the other first:
// "«2025.ecofee», нет ставки: NAME, NAME".
std::vector<std::string> unratedLines(const payment::Comparison& comparison,
                                      const ComparedDocument& other,
                                      const ComparedDocument& current);

// A comparison written by a batch run (the runner's workbook, `ecofee --pdf`): `document`
// against `other` (computed with `otherRates`, empty for the program's cena.dat), what
// each run told put on err, then `write` of the comparison and its heading, which returns
// why the output was not written or an empty text. NotWritten when the output would
// replace either document, either is not computed or the output is not written; Refused
// when it is written but either document holds refused actions.
using ComparisonOutput = std::function<std::string(const payment::Comparison& comparison,
                                                   const std::vector<std::string>& heading)>;
RunStatus writeComparison(const std::string& programFile, const std::filesystem::path& document,
                          const std::filesystem::path& other, const std::string& otherRates,
                          const std::filesystem::path& output, std::ostream& err,
                          const ComparisonOutput& write);

}  // namespace document
