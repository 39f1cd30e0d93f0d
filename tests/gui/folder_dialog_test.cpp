// The report-folder dialog on the desktop: its tree starts at the drive chosen in "Диск",
// reads the file system only while it is shown, watches nothing, and is gone with the
// dialog; no folder made meanwhile moves the rows under the pointer.
#include <QComboBox>
#include <QFileSystemModel>
#include <QSettings>
#include <QTest>
#include <QTreeView>

#include "ProgramFixture.h"

namespace gui_test {
namespace {

class FolderDialog : public ProgramFixture {
 protected:
  void openPayment() {
    click(at("BitBtn1"));
    settle();
    ASSERT_TRUE(payment->isVisible());
  }
  void pay() {
    click(payment->widgetOf("BitBtn1"));
    settle();
  }
  static int models() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      count += static_cast<int>(top->findChildren<QFileSystemModel*>().size());
    }
    return count;
  }
  static QFileSystemModel* modelOf(QTreeView& tree) {
    return qobject_cast<QFileSystemModel*>(tree.model());
  }
  static QString rootOf(QTreeView& tree) { return modelOf(tree)->filePath(tree.rootIndex()); }
};

TEST_F(FolderDialog, TheTreeStartsAtTheChosenDriveAndIsGoneWithTheDialog) {
  openPayment();
  EXPECT_EQ(models(), 0) << "nothing of the file system is read before the dialog is shown";
  watch.expectDialog([this](gui::FormView& dialog) {
    auto* tree = dialog.find<QTreeView>("DirectoryListBox1");
    auto* drives = dialog.find<QComboBox>("DriveComboBox1");
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(drives, nullptr);
    QFileSystemModel* model = modelOf(*tree);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->options().testFlag(QFileSystemModel::DontWatchForChanges));
    const payment::TTSave& save = program->tsave;
    const std::vector<std::string>& items = save.DriveComboBox1.items();
    ASSERT_GE(save.DriveComboBox1.itemIndex(), 0);
    EXPECT_EQ(rootOf(*tree).toStdString(),
              items[static_cast<std::size_t>(save.DriveComboBox1.itemIndex())]);
    EXPECT_EQ(model->filePath(tree->currentIndex()).toStdString(), folder.string());

    // The home folder chosen as the drive: the tree is the home's.
    const auto found = std::find(items.begin(), items.end(), home.string());
    ASSERT_NE(found, items.end());
    const int k = static_cast<int>(found - items.begin());
    drives->setCurrentIndex(k);
    emit drives->activated(k);
    settle();
    EXPECT_EQ(rootOf(*tree).toStdString(), home.string());
    EXPECT_EQ(save.DirectoryListBox1.folder(), home.string());
    dialog.close();
  });
  pay();
  EXPECT_EQ(models(), 0);
  EXPECT_TRUE(payment->isVisible()) << "the close box cancels the run";
  EXPECT_FALSE(std::filesystem::exists(folder / "Расчет платы.html"));
  EXPECT_FALSE(std::filesystem::exists(home / "Расчет платы.html"));
}

TEST_F(FolderDialog, TheRowUnderThePointerStaysWhileAFolderIsMadeBesideIt) {
  for (int k = 10; k < 40; ++k)
    std::filesystem::create_directory(folder / ("b" + std::to_string(k)));
  openPayment();
  watch.expectDialog([this](gui::FormView& dialog) {
    auto* tree = dialog.find<QTreeView>("DirectoryListBox1");
    ASSERT_NE(tree, nullptr);
    QFileSystemModel* model = modelOf(*tree);
    ASSERT_NE(model, nullptr);
    const QModelIndex current = tree->currentIndex();
    // The model reads a folder in the background.
    (void)QTest::qWaitFor([&] { return model->rowCount(current) >= 30; }, 3000);
    ASSERT_EQ(model->rowCount(current), 30) << model->filePath(current).toStdString();
    settle();
    const QModelIndex first = model->index(0, 0, current);
    const QPoint pointer = tree->visualRect(first).center();
    const QString before = model->filePath(tree->indexAt(pointer));
    ASSERT_EQ(before.toStdString(), (folder / "b10").string());
    // Another program makes a folder that would sort above it.
    std::filesystem::create_directory(folder / "a");
    for (int turn = 0; turn < 10; ++turn) {
      QTest::qWait(30);
      EXPECT_EQ(model->filePath(tree->indexAt(pointer)), before) << "turn " << turn;
    }
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  pay();
  EXPECT_EQ(models(), 0);
  EXPECT_TRUE(payment->isVisible()) << "Escape cancels the run";
  EXPECT_FALSE(std::filesystem::exists(folder / "Расчет платы.html"));
}

// The folder chosen with "OK" is kept in ecofee.ini, and the next start's dialog opens
// there; a kept folder that is gone is forgotten and the dialog starts as before.
class KeptFolder : public FolderDialog {
 protected:
  void SetUp() override { prepare(); }
  static QSettings settings() {
    return {QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ecofee"),
            QStringLiteral("ecofee")};
  }
};

TEST_F(KeptFolder, TheNextStartOpensAtTheFolderChosenLast) {
  const std::filesystem::path chosen = home / "отчеты";
  std::filesystem::create_directory(chosen);
  launch();
  openPayment();
  watch.expectDialog([&](gui::FormView& dialog) {
    ASSERT_TRUE(session
                    ->perform(ui::Action{.kind = ui::ActionKind::Folder,
                                         .target = &program->tsave.DirectoryListBox1,
                                         .text = chosen.string()})
                    .accepted);
    click(dialog.widgetOf("OKBtn"));
  });
  pay();
  EXPECT_TRUE(std::filesystem::exists(chosen / "Расчет платы.html"));
  EXPECT_EQ(settings().value("reportFolder").toString().toStdString(), chosen.string() + "/");

  // The next start.
  documents.reset();
  session.reset();
  launch();
  EXPECT_EQ(program->tsave.ReportFolder(), chosen.string() + "/");
  documents.reset();
  session.reset();
  std::filesystem::remove_all(chosen);
  launch();
  EXPECT_EQ(program->tsave.ReportFolder(), folder.string() + "/");
}

}  // namespace
}  // namespace gui_test
