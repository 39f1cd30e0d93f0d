#pragma once
// The program itself on the desktop as main() runs it: its windows as the user sees
// them, working on a document, in a fresh program folder that holds the data files. The
// user's home, state (the recovery journals) and Qt's settings are temporary folders.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QListWidget>
#include <QSettings>

#include "GuiSupport.h"
#include "app/Program.h"
#include "document/Session.h"
#include "gui/DocumentDesktop.h"
#include "support/ScopedEnv.h"

namespace gui_test {

// The live program of the session: the one the windows show after each replacement.
struct LiveProgram {
  document::Session* session = nullptr;
  app::Program* operator->() const { return &session->program(); }
  app::Program& operator*() const { return session->program(); }
};

class ProgramFixture : public ::testing::Test {
 protected:
  std::filesystem::path folder;  // the program's folder, which holds the data files
  std::filesystem::path home;    // HOME, with the state and settings folders below it
  std::filesystem::path state;   // where the recovery journals go
  std::unique_ptr<test_support::ScopedEnv> homeVariable;
  std::unique_ptr<test_support::ScopedEnv> stateVariable;
  DialogWatch watch;
  gui::Modals modals;
  std::unique_ptr<document::Session> session;
  std::unique_ptr<gui::DocumentDesktop> documents;
  gui::Desktop* desktop = nullptr;
  LiveProgram program;
  gui::FormView* main = nullptr;
  gui::FormView* payment = nullptr;
  // The error boxes and questions that the test expects, in order; any other fails it.
  std::vector<std::string> expectedBoxes;

  void SetUp() override {
    prepare();
    launch();
  }
  void TearDown() override {
    EXPECT_EQ(watch.texts(), expectedBoxes);
    EXPECT_TRUE(watch.unexpected().empty()) << watch.unexpected().front();
    EXPECT_EQ(watch.pendingAnswers(), 0u);
    documents.reset();
    session.reset();
    stateVariable.reset();
    homeVariable.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::remove_all(home, ignored);
  }

  // The folders and the environment, before the program starts.
  void prepare() {
    static int counter = 0;
    const std::string tag = std::to_string(::getpid()) + "-" + std::to_string(counter++);
    folder = std::filesystem::temp_directory_path() / ("ecofee-gui-" + tag);
    home = std::filesystem::temp_directory_path() / ("ecofee-home-" + tag);
    state = home / "state";
    for (const auto& made : {folder, home, state}) {
      std::filesystem::remove_all(made);
      std::filesystem::create_directories(made);
    }
    for (const char* data : {"cena.dat", "rasch.dat"}) {
      std::filesystem::copy_file(std::filesystem::path(ECOFEE_DATA_DIR) / data, folder / data);
    }
    homeVariable = std::make_unique<test_support::ScopedEnv>("HOME", home.string());
    stateVariable = std::make_unique<test_support::ScopedEnv>("XDG_STATE_HOME", state.string());
    const QString settings = QString::fromStdString((home / "config").string());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
  }
  // The program started as main() starts it, with `files` on its command line.
  void launch(const QStringList& files = {}) {
    makeProgram();
    desktop = &documents->desktop();
    main = desktop->view(program->form1.form);
    payment = desktop->view(program->form4.form);
    waitShown(*main);
    documents->start(files);
    settle();
  }
  // The session and its windows made, as main() makes them, before its first event.
  void makeProgram() {
    session = std::make_unique<document::Session>(
        document::Session::Options{
            .programFile = (folder / "ecofee").string(),
            .recoveryFile = document::recoveryFileOf(document::recoveryFolder()),
            .findOrphans = true},
        modals, modals);
    program.session = session.get();
    documents = std::make_unique<gui::DocumentDesktop>(*session, modals);
  }

  QWidget* at(const std::string& name) const { return main->widgetOf(name); }

  // A user's choice by the text of the item.
  void choose(const std::string& list, const QString& item) {
    QWidget* w = at(list);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
      const int index = combo->findText(item);
      ASSERT_GE(index, 0) << list << ": " << item.toStdString();
      pickWithKeys(combo, index);
    } else if (auto* box = qobject_cast<QListWidget*>(w)) {
      const auto found = box->findItems(item, Qt::MatchExactly);
      ASSERT_FALSE(found.isEmpty()) << list << ": " << item.toStdString();
      clickListItem(box, box->row(found.front()));
    } else {
      FAIL() << list << " is no list";
    }
    settle();
  }
};

}  // namespace gui_test
