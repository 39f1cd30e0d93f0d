#include "payment/Unit6.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "payment/Drives.h"

namespace payment {

namespace {

constexpr char kSeparator = '/';

std::string withSeparator(std::string folder) {
  if (folder.empty() || folder.back() != kSeparator) folder += kSeparator;
  return folder;
}

// A folder list names folders without the separator at the end, the root excepted.
std::string listed(std::string folder) {
  while (folder.size() > 1 && folder.back() == kSeparator) folder.pop_back();
  return folder;
}

}  // namespace

TTSave::TTSave(ui::Application& app, std::string programFile, std::vector<std::string> drives,
               Home home)
    : form("TSave", "Сохранение отчетов...", ui::Rect{0, 0, 480, 384}, ui::Frame::Dialog),
      Label1(form.add<ui::Label>("Label1", form, "", ui::Rect{8, 40, 464, 60})),
      DriveComboBox1(form.add<ui::DriveList>("DriveComboBox1", form, ui::Rect{8, 8, 464, 24})),
      DirectoryListBox1(
          form.add<ui::FolderList>("DirectoryListBox1", form, ui::Rect{8, 104, 464, 224})),
      OKBtn(form.add<ui::Button>("OKBtn", form, "OK", ui::Rect{304, 340, 80, 32})),
      CancelBtn(form.add<ui::Button>("CancelBtn", form, "Отмена", ui::Rect{392, 340, 80, 32})),
      MkdirBtn(form.add<ui::Button>("MkdirBtn", form, "Создать папку…", ui::Rect{8, 340, 160, 32})),
      nameForm("NewFolder", "Создать папку", ui::Rect{0, 0, 320, 112}, ui::Frame::Dialog),
      NameLabel(nameForm.add<ui::Label>("Label1", nameForm, "Имя папки:", ui::Rect{8, 12, 304, 20},
                                        ui::LabelFor{"Edit1"})),
      NameEdit(nameForm.add<ui::Edit>("Edit1", nameForm, "", ui::Rect{8, 36, 304, 24})),
      NameOKBtn(nameForm.add<ui::Button>("OKBtn", nameForm, "OK", ui::Rect{144, 72, 80, 32})),
      NameCancelBtn(
          nameForm.add<ui::Button>("CancelBtn", nameForm, "Отмена", ui::Rect{232, 72, 80, 32})),
      app_(app),
      programFile_(std::move(programFile)),
      drives_([drives = std::move(drives)] { return drives; }),
      home_(std::move(home)) {
  form.setHelpTopic("report-folder");
  DriveComboBox1.folderList = &DirectoryListBox1;
  DriveComboBox1.setDeclaredName("Диск");
  DirectoryListBox1.setDeclaredName("Папка");
  Label1.setLook(ui::Look{.wordWrap = true});
  DirectoryListBox1.OnChange = [this] {
    Label1.setText(withSeparator(DirectoryListBox1.folder()));
  };
  OKBtn.setDefault(true);
  CancelBtn.setCancel(true);
  form.OnCreate = [this] { FormCreate(); };
  form.OnActivate = [this] { FormActivate(); };
  // The drives are the system's, not the user's: listed while the dialog is open only.
  form.observe([this](const ui::Change& change) {
    if (&change.control == &form && change.prop == ui::Prop::Shown && !form.shown()) {
      DirectoryListBox1.setRoot("");
      DriveComboBox1.setItems({});
    }
  });
  OKBtn.OnClick = [this] { OKBtnClick(); };
  CancelBtn.OnClick = [this] { form.setModalResult(ui::ModalResult::Cancel); };
  MkdirBtn.OnClick = [this] { MkdirBtnClick(); };
  nameForm.setHelpTopic("report-folder");
  NameOKBtn.setDefault(true);
  NameCancelBtn.setCancel(true);
  NameOKBtn.OnClick = [this] { nameForm.setModalResult(ui::ModalResult::Ok); };
  NameCancelBtn.OnClick = [this] { nameForm.setModalResult(ui::ModalResult::Cancel); };
}

bool canWriteInto(const std::string& folder) {
  std::error_code error;
  return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

namespace {

TTSave::Home userHome() {
  const char* home = std::getenv("HOME");
  return TTSave::Home{home != nullptr ? home : "", canWriteInto};
}

}  // namespace

TTSave::TTSave(ui::Application& app, std::string programFile)
    : TTSave(app, std::move(programFile), {}, userHome()) {
  drives_ = systemDrives;
}

void TTSave::show(const std::string& folder) {
  DirectoryListBox1.setFolder(listed(folder));
  const int drive = driveOf(DriveComboBox1.items(), DirectoryListBox1.folder());
  DriveComboBox1.setItemIndex(drive);
  // The tree starts at the drive that holds the folder; before the drives are listed
  // (at the program's start) it shows nothing.
  if (drive >= 0) {
    DirectoryListBox1.setRoot(DriveComboBox1.items()[static_cast<std::size_t>(drive)]);
  }
}

void TTSave::FormCreate() {
  programFolder_ = withSeparator(std::filesystem::path(programFile_).parent_path().string());
  show(programFolder_);
  reportFolder_ = programFolder_;
  programFolder_ = withSeparator(programFolder_);
  // An installed program's folder is not its user's to write: the reports start at home,
  // if there is one to write into (a system user's home may be "/nonexistent"); else they
  // stay here and the user picks another folder in the dialog.
  if (home_.writable && !home_.folder.empty() && !home_.writable(programFolder_) &&
      home_.writable(home_.folder)) {
    reportFolder_ = withSeparator(home_.folder);
  }
}

void TTSave::FormActivate() {
  DriveComboBox1.setItems(drives_());
  show(reportFolder_);
}

void TTSave::OKBtnClick() {
  reportFolder_ = withSeparator(DirectoryListBox1.folder());
  form.setModalResult(ui::ModalResult::Ok);
}

}  // namespace payment
