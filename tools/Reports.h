#pragma once
// The runner's report run: the six pages of a saved enterprise with the current rate file.

#include <filesystem>
#include <ostream>
#include <string>

namespace script {

// The pages of the document into folder (created if missing), from the point that
// document::ReportRun::compute says; what the user must know goes to err. Returns the
// exit status: 0 written, 1 a page not written, 3 written but the document holds
// refused actions.
int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err);

}  // namespace script
