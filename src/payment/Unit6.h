#pragma once
// The report-folder dialog: it fixes the program's folder at start and asks for the
// folder that receives the reports. On Linux folders end in "/".

#include <functional>
#include <string>
#include <vector>

#include "ui/Application.h"

namespace payment {

// Whether a folder exists and this user may create files in it.
bool canWriteInto(const std::string& folder);

class TTSave {
 public:
  // Whether the user may write into a folder; home: where reports start otherwise.
  struct Home {
    std::string folder;
    std::function<bool(const std::string&)> writable;
  };

  // programFile: the full path of the program file. drives: what DriveComboBox1 lists
  // while the dialog is shown.
  TTSave(ui::Application& app, std::string programFile, std::vector<std::string> drives,
         Home home = {});
  // The drives and the home folder of this system; the drives are read each time the
  // dialog is shown, never at the program's start, which has no use for them.
  TTSave(ui::Application& app, std::string programFile);

  ui::Form form;
  ui::Label& Label1;  // the folder that "OK" takes, in full
  ui::DriveList& DriveComboBox1;
  ui::FolderList& DirectoryListBox1;
  ui::Button& OKBtn;
  ui::Button& CancelBtn;  // "Отмена", Escape and the close box: no folder, no reports
  ui::Button& MkdirBtn;   // "Создать папку…" inside the highlighted folder

  // The small dialog that asks for the new folder's name.
  ui::Form nameForm;
  ui::Label& NameLabel;
  ui::Edit& NameEdit;
  ui::Button& NameOKBtn;
  ui::Button& NameCancelBtn;

  void FormCreate();
  void FormActivate();
  void OKBtnClick();
  // Asks for a name, makes that folder inside the highlighted one and highlights it; a
  // name that is no folder's, one already there or a refusal of the system is told.
  void MkdirBtnClick();

  // Folders end in the path separator.
  const std::string& ProgramFolder() const { return programFolder_; }
  const std::string& ReportFolder() const { return reportFolder_; }
  // A program that replaces another keeps the folder its user chose there.
  void setReportFolder(std::string folder) { reportFolder_ = std::move(folder); }

 private:
  void show(const std::string& folder);

  ui::Application& app_;
  std::string programFile_;
  std::function<std::vector<std::string>()> drives_;
  Home home_;
  std::string programFolder_;
  std::string reportFolder_;
};

}  // namespace payment
