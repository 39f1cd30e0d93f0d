#pragma once
// Two saved enterprises computed for a comparison, each as an output of the fee computes
// it (document::ReportRun: rewound to its last "Расчет платы", or "РАСЧЕТ" pressed with
// the limits it holds), in a program of its own: no page written, no recovery journal,
// nothing changed in either file.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/ReportRun.h"
#include "payment/Comparison.h"

namespace document {

struct ComparedDocument {
  std::filesystem::path file;  // a document without a file: its name
  std::string rateFile;        // the rate file it was computed with
  std::optional<payment::FeeLedger> ledger;
  payment::OutputHeading heading;
  // NotWritten: not computed (the notes say why); Refused: computed, but the document
  // holds refused lines.
  RunStatus status = RunStatus::NotWritten;
  std::string notes;  // what its run told, one line each
  // The payment window's lines of the substances with an amount and no rate.
  std::vector<std::string> unrated;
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

}  // namespace document
