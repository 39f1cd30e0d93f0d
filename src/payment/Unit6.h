#pragma once
// The report-folder dialog: it fixes the program's folder at start and asks for the
// folder that receives the reports.

#include <string>

#include "ui/Application.h"

namespace payment {

class TTSave {
 public:
  // programFile: the full path of the program file.
  TTSave(ui::Application& app, std::string programFile);

  ui::Form form;

  void FormCreate();

  // Folders end in the path separator.
  const std::string& ProgramFolder() const { return programFolder_; }
  const std::string& ReportFolder() const { return reportFolder_; }

 private:
  ui::Application& app_;
  std::string programFile_;
  std::string programFolder_;
  std::string reportFolder_;
};

}  // namespace payment
