/*
 * Turns page outcomes into one status line: a single written page selects the success wording, and
 * a report without pages reads as not written.
 */
#include "ui/Pages.h"

namespace ui {

std::string pagesStatus(const PagesReport& report) {
  std::string missing;
  bool any = false;
  for (const PageOutcome& page : report.pages) {
    if (page.written) {
      any = true;
      continue;
    }
    missing += (missing.empty() ? "" : ", ") + page.name;
  }
  if (!any) return "Отчеты не записаны в " + report.folder;
  std::string text = "Отчеты записаны в " + report.folder;
  if (!missing.empty()) text += "; не записаны: " + missing;
  return text;
}

}  // namespace ui
