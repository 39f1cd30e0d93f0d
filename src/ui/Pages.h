#pragma once
// What the last run of the reports left in the report folder: each page written or not,
// told to the user in the main window's status line and printed by the runner.

#include <string>
#include <vector>

namespace ui {

struct PageOutcome {
  std::string name;  // the file name in the folder
  bool written = false;
};

struct PagesReport {
  std::string folder;  // ends in the path separator
  std::vector<PageOutcome> pages;
  std::string openPage;  // the page that "Открыть отчет" opens, if it was written
};

// The status line after a run: where the pages went and which were not written.
std::string pagesStatus(const PagesReport& report);

}  // namespace ui
