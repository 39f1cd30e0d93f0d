#pragma once
// `ecofee --pdf FILE DOCUMENT`: the PDF of a saved enterprise without a window, from the
// point of the document that the report run computes from, with its exit statuses; with
// `--compare OTHER`, the PDF of its comparison with another document instead.

#include <filesystem>
#include <ostream>
#include <string>

namespace gui {

int writePdfOf(const std::string& programFile, const std::filesystem::path& document,
               const std::filesystem::path& pdf, std::ostream& err);

// The comparison of `document` against `other` (computed with `otherRates`, empty for the
// program's cena.dat), its chart drawn offscreen; the same exit statuses.
int writeComparisonPdfOf(const std::string& programFile, const std::filesystem::path& document,
                         const std::filesystem::path& other, const std::string& otherRates,
                         const std::filesystem::path& pdf, std::ostream& err);

}  // namespace gui
