#pragma once
// The runner's comparison: the workbook of a saved enterprise's fee against another
// document's (last year's), each computed as the outputs compute it.

#include <filesystem>
#include <ostream>
#include <string>

namespace script {

// `document` against `other` (computed with `otherRates`, empty for the program's
// cena.dat) into workbook; what the user must know goes to err, each line naming its
// document. Returns the exit status: 0 written, 1 either document not computed or the
// workbook not written, 3 written but either document holds refused actions.
int writeComparison(const std::string& programFile, const std::filesystem::path& document,
                    const std::filesystem::path& other, const std::string& otherRates,
                    const std::filesystem::path& workbook, std::ostream& err);

}  // namespace script
