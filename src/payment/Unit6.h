#pragma once
// The report-folder dialog: it fixes the program's folder at start and asks for the
// folder that receives the reports. On Linux folders end in "/".

#include <string>
#include <vector>

#include "ui/Application.h"

namespace payment {

class TTSave {
 public:
  // programFile: the full path of the program file. drives: what DriveComboBox1 lists.
  TTSave(ui::Application& app, std::string programFile, std::vector<std::string> drives);
  // The drives of this system.
  TTSave(ui::Application& app, std::string programFile);

  ui::Form form;
  ui::DriveList& DriveComboBox1;
  ui::FolderList& DirectoryListBox1;
  ui::Button& OKBtn;

  void FormCreate();
  void FormActivate();
  void OKBtnClick();

  // Folders end in the path separator.
  const std::string& ProgramFolder() const { return programFolder_; }
  const std::string& ReportFolder() const { return reportFolder_; }

 private:
  void show(const std::string& folder);

  ui::Application& app_;
  std::string programFile_;
  std::string programFolder_;
  std::string reportFolder_;
};

}  // namespace payment
