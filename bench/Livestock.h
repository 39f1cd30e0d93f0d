#pragma once
// The livestock group of the main window as a user fills it again and again: "КРС",
// a head count, "Добавить". Each entry logs three lines in the group's memo.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Enterprise.h"
#include "app/Program.h"

namespace bench {

// Message boxes and dialogs have no place in these runs: one that opens fails the run.
class NoBoxes : public ui::MessageService, public ui::DialogService {
 public:
  void showMessage(const std::string& text, const std::string& where) override {
    throw std::runtime_error("message box: " + text + (where.empty() ? "" : " (" + where + ")"));
  }
  void runModal(ui::Form& dialog) override {
    throw std::runtime_error("dialog " + dialog.name() + " opened");
  }
};

// A document of `actions` actions as a user makes one, saved in the folder: the livestock
// group switched on, then "КРС", a head count and "Добавить" entry after entry.
std::filesystem::path livestockDocument(const MemoryFolder& folder, int actions);

// A started program on the livestock group, switched on.
class Livestock {
 public:
  using Perform = std::function<ui::Outcome(const ui::Action&)>;

  Livestock();
  app::Program& program() { return *program_; }
  // Where the actions go: the application's entry point unless a view is put between.
  void performThrough(Perform perform) { perform_ = std::move(perform); }

  // Shows the group and switches it on.
  void open();
  // One complete entry added through the popup menu.
  void addEntry();
  // The user's choice of entry k in the log (from 1), an item of the group's popup menu,
  // the head count typed.
  void selectEntry(int k);
  void popup(const std::string& item);
  void typeHeads(const std::string& heads);
  // Entries logged so far.
  int logged() const;

 private:
  void act(const ui::Action& action);

  MemoryFolder folder_;
  NoBoxes boxes_;
  std::unique_ptr<app::Program> program_;
  Perform perform_;
};

}  // namespace bench
