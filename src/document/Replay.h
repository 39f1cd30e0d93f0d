#pragma once
// A document read and run: its text checked line by line, then its commands performed in
// a fresh program whose boxes go nowhere, as the user once performed them.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "document/Grammar.h"

namespace document {

class Journal;

// Whether a text begins with a format line `# ecofee document N`.
bool looksLikeDocument(std::string_view text);

// The commands of a document: the format line, UTF-8 and the vocabulary checked. Throws
// LineError.
std::vector<Command> readDocument(std::string_view text);

// Boxes shown during a replay go nowhere; a dialog is closed unanswered.
class Silence : public ui::MessageService, public ui::DialogService {
 public:
  void showMessage(const std::string& /*text*/) override {}
  void runModal(ui::Form& dialog) override { dialog.setModalResult(ui::ModalResult::Cancel); }
};

// A started program that answers its boxes with silence until it goes live.
std::unique_ptr<app::Program> freshProgram(const std::string& programFile, Silence& silence);

// Performs the commands in the program; a journal, if given, takes the marks. Returns the
// substances whose limits were left out. Throws LineError on a refused line.
std::vector<std::string> replay(const std::vector<Command>& commands, app::Program& program,
                                Journal* journal);

}  // namespace document
