#pragma once
// The report folder the user chose last with "OK", kept in the program's settings
// (~/.config/ecofee/ecofee.ini, key reportFolder), so that the report-folder dialog of the
// next start opens there. The runner keeps no settings: only the desktop uses this.

#include "payment/Unit6.h"
#include "ui/Application.h"

namespace gui {

// Puts the kept folder into the dialog, if it is still a folder the user may write into;
// else the dialog starts as without it.
void restoreReportFolder(payment::TTSave& save);
// After an action of the user: a click of the dialog's "OK" keeps the folder it chose.
void keepReportFolder(const payment::TTSave& save, const ui::Action& action);

}  // namespace gui
