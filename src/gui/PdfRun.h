#pragma once
// `ecofee --pdf FILE DOCUMENT`: the PDF of a saved enterprise without a window, from the
// point of the document that the report run computes from, with its exit statuses.

#include <filesystem>
#include <ostream>
#include <string>

namespace gui {

int writePdfOf(const std::string& programFile, const std::filesystem::path& document,
               const std::filesystem::path& pdf, std::ostream& err);

}  // namespace gui
