#pragma once
// A document read and run: its text checked line by line, then its commands performed in
// a fresh program whose boxes go nowhere, as the user once performed them. The boxes of
// lines that showed none when the user did them are told: a document mended by hand or
// written by a script may hold a typo that the program refused.

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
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
// The same, and no click of a control that `program`'s windows declare to write the
// report pages.
std::vector<Command> readDocument(std::string_view text, const app::Program& program);

// Boxes shown during a replay go to no one but the replay; a dialog is closed unanswered.
class Silence : public ui::MessageService, public ui::DialogService {
 public:
  void showMessage(const std::string& text, const std::string& /*where*/) override {
    shown_.push_back(text);
  }
  void runModal(ui::Form& dialog) override { dialog.setModalResult(ui::ModalResult::Cancel); }
  // The boxes shown since the last call.
  std::vector<std::string> take() { return std::exchange(shown_, {}); }

 private:
  std::vector<std::string> shown_;
};

// A limit that a replay could not put back: no row of its grid names the substance.
struct SkippedLimit {
  std::string substance;
  std::string reason;  // "в «PATH» нет ставки" or "нет количества"
};

// A box that a line showed in the replay, where the document has no `# message` after it.
struct Refusal {
  int line = 0;
  std::string text;
};

struct ReplayReport {
  std::vector<SkippedLimit> skipped;  // one for each substance, in the order met
  std::vector<Refusal> refused;       // in the order shown
  std::vector<int> leftOut;           // the lines refused that the caller let go
};

// A refused line that the replay may leave out and go on (navigation of an undo).
using MayLeaveOut = std::function<bool(int line)>;

// A started program that answers its boxes with silence until it goes live.
std::unique_ptr<app::Program> freshProgram(const std::string& programFile, Silence& silence);

// Performs the commands in the program, which answers its boxes with `silence`; a journal,
// if given, takes the marks. Throws LineError on a line that a user could not have done.
ReplayReport replay(const std::vector<Command>& commands, app::Program& program, Silence& silence,
                    Journal* journal, const MayLeaveOut& mayLeaveOut = {});

}  // namespace document
