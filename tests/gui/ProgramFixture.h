#pragma once
// The program itself on the desktop: its windows as the user sees them, in a fresh
// program folder that holds the data files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QListWidget>

#include "GuiSupport.h"
#include "app/Program.h"
#include "gui/Desktop.h"

namespace gui_test {

class ProgramFixture : public ::testing::Test {
 protected:
  std::filesystem::path folder;
  DialogWatch watch;
  gui::Modals modals;
  std::unique_ptr<app::Program> program;
  std::unique_ptr<gui::Desktop> desktop;
  gui::FormView* main = nullptr;
  gui::FormView* payment = nullptr;
  // The error boxes that the test expects, in order; any other fails it.
  std::vector<std::string> expectedBoxes;

  void SetUp() override {
    static int counter = 0;
    folder = std::filesystem::temp_directory_path() /
             ("ecofee-gui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* data : {"cena.dat", "rasch.dat"}) {
      std::filesystem::copy_file(std::filesystem::path(ECOFEE_DATA_DIR) / data, folder / data);
    }
    program = std::make_unique<app::Program>((folder / "ecofee").string(), modals, modals);
    modals.attach(program->app);
    program->start();
    desktop = std::make_unique<gui::Desktop>(program->app);
    main = desktop->view(program->form1.form);
    payment = desktop->view(program->form4.form);
    waitShown(*main);
  }
  void TearDown() override {
    EXPECT_EQ(watch.texts(), expectedBoxes);
    EXPECT_TRUE(watch.unexpected().empty()) << watch.unexpected().front();
    desktop.reset();
    program.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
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
