#pragma once
// The runner's report run: the six pages of a saved enterprise with the current rate file.

#include <filesystem>
#include <ostream>
#include <string>

namespace script {

// The pages of the document into folder (created if missing), from the point that
// document::ReportRun::compute says; with a workbook named, the fee also goes there as an
// .xlsx, from the payment window as "Расчет платы" finds it. What the user must know goes
// to err. Returns the exit status: 0 written, 1 a page (or the workbook) not written, 3
// written but the document holds refused actions.
int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook = {});

}  // namespace script
