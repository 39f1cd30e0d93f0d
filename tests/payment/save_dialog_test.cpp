/*
 * Covers the choice of the folder that reports are written into: which mounted volumes are offered
 * as drives, which drive a folder belongs to, and how the dialog keeps the chosen folder. The
 * dialog tests follow its life: FormCreate settles the program's and the reports' folders,
 * FormActivate fills the drives and shows the reports' folder, and OKBtnClick takes over the
 * highlighted one. The report folder is the state that lasts between openings. Drives are passed
 * in, and the start rows pass in the home folder and the write check as well, so those cases do
 * not depend on the machine's own folders.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "payment/Drives.h"
#include "payment/Unit6.h"

namespace {

using Strings = std::vector<std::string>;

TEST(Drives, AreTheRootTheHomeAndTheRealVolumes) {
  const std::string table =
      "proc /proc proc rw 0 0\n"
      "/dev/vda / ext4 rw 0 0\n"
      "tmpfs /dev/shm tmpfs rw 0 0\n"
      "/dev/vdb /data ext4 rw 0 0\n"
      "/dev/sdc1 /media/user/USB\\040DISK vfat rw 0 0\n"
      "/dev/sdd1 /run/media/user/CARD exfat rw 0 0\n"
      "tmpfs /run/user/1000 tmpfs rw 0 0\n"
      "/dev/vda /etc/hosts ext4 rw 0 0\n"
      "server:/share /mnt/share nfs4 rw 0 0\n"
      "/dev/vdb /data ext4 rw 0 0\n"
      "/dev/vde /locked ext4 rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n";
  // The check refuses only "/locked", so that ext4 volume is dropped for this reason alone. The
  // home folder is not in the table and comes from the argument. "/data" is mounted twice but
  // listed once, and "\040" in a mount point is read as a blank.
  const Strings drives =
      payment::drivesFrom(table, "/home/user", [](const std::string& f) { return f != "/locked"; });
  EXPECT_EQ(drives, (Strings{"/", "/home/user", "/data", "/media/user/USB DISK",
                             "/run/media/user/CARD", "/mnt/share"}));
}

TEST(Drives, TheDriveOfAFolderIsTheLongestThatHoldsIt) {
  const Strings drives = {"/", "/home/user", "/data", "/data/archive"};
  // The result is an index into drives. "/", "/data" and "/data/archive" all hold this folder, and
  // the longest wins.
  EXPECT_EQ(payment::driveOf(drives, "/data/archive/2024"), 3);
  // "/data/archive" is a prefix of this text but not a parent folder of it, so a match has to end
  // at a whole path component, which leaves "/data".
  EXPECT_EQ(payment::driveOf(drives, "/data/archives"), 2);
  EXPECT_EQ(payment::driveOf(drives, "/home/user"), 1);
  EXPECT_EQ(payment::driveOf(drives, "/usr/local"), 0);
}

// The fixture is itself the message and the dialog service of its application, so no real window
// opens: messages are dropped and a modal dialog returns at once.
class SaveDialog : public ::testing::Test, ui::MessageService, ui::DialogService {
 protected:
  void showMessage(const std::string&, const std::string&) override {}
  void runModal(ui::Form& dialog) override {
    listedWhileShown = static_cast<ui::ItemList*>(dialog.find("DriveComboBox1"))->items();
  }
  ui::Application app{*this, *this};
  Strings listedWhileShown;
};

TEST_F(SaveDialog, StartsAtTheProgramFolderAndEndsFoldersInASlash) {
  payment::TTSave save(app, "/opt/ecofee/bin/ecofee", {"/", "/opt/ecofee"});
  save.FormCreate();
  EXPECT_EQ(save.ProgramFolder(), "/opt/ecofee/bin/");
  EXPECT_EQ(save.ReportFolder(), "/opt/ecofee/bin/");
  EXPECT_EQ(save.DirectoryListBox1.folder(), "/opt/ecofee/bin");
  EXPECT_EQ(save.form.text(), "Сохранение отчетов...");
  EXPECT_EQ(save.OKBtn.text(), "OK");
  EXPECT_TRUE(save.OKBtn.isDefault());
  EXPECT_EQ(save.form.frame(), ui::Frame::Dialog);
  // The drives are listed when the dialog is first shown, not at the program's start.
  EXPECT_TRUE(save.DriveComboBox1.items().empty());
  save.FormActivate();
  EXPECT_EQ(save.DriveComboBox1.items(), (Strings{"/", "/opt/ecofee"}));
  // Both drives hold "/opt/ecofee/bin/", and the longer one, at index 1, is selected.
  EXPECT_EQ(save.DriveComboBox1.itemIndex(), 1);
}

// Where the reports start, by the state of the program's folder and of the home folder.
// The folders of a row that it does not name as writable are missing or refused alike:
// the dialog learns it only through the injected check.
struct StartRow {
  const char* name;
  const char* home;
  // The exact strings that the check accepts, so a trailing slash matters: the program's folder is
  // asked about with one, the home folder just as it was given.
  std::vector<std::string> writable;
  // Ends in one slash, whether or not home was given with one.
  const char* reportFolder;
};

// GoogleTest finds this by argument lookup and prints the row's name in its messages instead of
// the bytes of the struct.
void PrintTo(const StartRow& row, std::ostream* os) {
  *os << row.name;
}

class SaveDialogStart : public SaveDialog, public ::testing::WithParamInterface<StartRow> {};

TEST_P(SaveDialogStart, AProgramFolderThatCannotBeWrittenStartsTheReportsAtHome) {
  const StartRow& row = GetParam();
  payment::TTSave save(app, "/opt/ecofee/ecofee", {"/", "/home/user"},
                       {row.home, [&](const std::string& folder) {
                          return std::find(row.writable.begin(), row.writable.end(), folder) !=
                                 row.writable.end();
                        }});
  save.FormCreate();
  EXPECT_EQ(save.ProgramFolder(), "/opt/ecofee/");
  EXPECT_EQ(save.ReportFolder(), row.reportFolder);
  save.FormActivate();
  // The list box holds its folder without the closing slash, so one is added to compare. This
  // works because no row starts at the root, which would give "//".
  EXPECT_EQ(save.DirectoryListBox1.folder() + "/", row.reportFolder);
}

// The program's folder wins when both can be written. Home is taken only if the program's folder
// is refused and home itself passes the check; otherwise the reports stay with the program. The
// names become parts of test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Folders, SaveDialogStart,
    ::testing::Values(
        StartRow{
            "ProgramFolderWritable", "/home/user", {"/opt/ecofee/", "/home/user"}, "/opt/ecofee/"},
        StartRow{"HomeWritable", "/home/user", {"/home/user"}, "/home/user/"},
        StartRow{"HomeWritableWithSlash", "/home/user/", {"/home/user/"}, "/home/user/"},
        StartRow{"HomeMissing", "/nonexistent", {"/home/user"}, "/opt/ecofee/"},
        StartRow{"HomeNotWritable", "/home/user", {}, "/opt/ecofee/"},
        StartRow{"NoHome", "", {"/home/user"}, "/opt/ecofee/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The check that the program itself uses: a folder to write into, not merely a name.
TEST(CanWriteInto, IsAnExistingFolder) {
  // The process id keeps test runs at the same time out of each other's folder.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("ecofee-can-write-into-" + std::to_string(::getpid()));
  // A folder left by an earlier run with the same id would make the check for a missing one fail.
  std::filesystem::remove_all(folder);
  EXPECT_FALSE(payment::canWriteInto(folder.string()));  // missing
  std::filesystem::create_directory(folder);
  EXPECT_TRUE(payment::canWriteInto(folder.string()));
  // The temporary stream is closed at the end of this statement, so the file is there for the next
  // check.
  std::ofstream(folder / "file") << "x";
  EXPECT_FALSE(payment::canWriteInto((folder / "file").string()));  // a file, not a folder
  EXPECT_FALSE(payment::canWriteInto((folder / "file" / "below").string()));
  std::filesystem::remove_all(folder);
}

TEST_F(SaveDialog, OkTakesTheHighlightedFolderAndTheNextOpeningStartsThere) {
  payment::TTSave save(app, "/opt/ecofee/ecofee", {"/", "/srv"});
  save.FormCreate();
  save.FormActivate();
  save.DriveComboBox1.pick(1);  // choosing a drive shows its folders
  EXPECT_EQ(save.DirectoryListBox1.folder(), "/srv");
  save.DirectoryListBox1.setFolder("/srv/reports");
  // Copies the highlighted folder into the report folder and adds the slash; the program's folder
  // stays as it was.
  save.OKBtnClick();
  EXPECT_EQ(save.form.modalResult(), ui::ModalResult::Ok);
  EXPECT_EQ(save.ReportFolder(), "/srv/reports/");
  EXPECT_EQ(save.ProgramFolder(), "/opt/ecofee/");
  save.DirectoryListBox1.setFolder("/tmp");  // browsed, then closed without OK
  // Opening again sets the list from the report folder, so "/tmp", which was never confirmed, is
  // forgotten and the drive is again the one that holds "/srv/reports".
  save.FormActivate();
  EXPECT_EQ(save.DirectoryListBox1.folder(), "/srv/reports");
  EXPECT_EQ(save.DriveComboBox1.itemIndex(), 1);
}

TEST_F(SaveDialog, TheRootEndsInOneSlash) {
  // The only slash of this path is its first character, so the program's folder is the root, which
  // already ends in a slash and must not become "//", neither here nor after OK.
  payment::TTSave save(app, "/ecofee", {"/"});
  save.FormCreate();
  EXPECT_EQ(save.ProgramFolder(), "/");
  EXPECT_EQ(save.DirectoryListBox1.folder(), "/");
  save.OKBtnClick();
  EXPECT_EQ(save.ReportFolder(), "/");
}

}  // namespace
