#pragma once
// The runner's report run: the six pages of a saved enterprise with the current rate file.

#include <filesystem>
#include <ostream>
#include <string>

#include "ScriptRunner.h"

namespace script {

// After the document's last "Расчет платы", when only navigation follows it, the limits
// stand as the user had them there; otherwise the whole document counts, and "РАСЧЕТ" is
// pressed first unless the payment window is the active one (err says that no limits
// apply then). With a workbook named, the fee is also written there as an .xlsx, from
// the payment window as "Расчет платы" finds it. Returns 0 when the six pages (and the
// workbook) were written into folder (created if missing), 3 when they were but the
// document had inputs that were refused (err names them), otherwise 1 with the reason
// on err.
int writeReports(ScriptRunner& runner, const std::string& documentName,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook = {});

}  // namespace script
