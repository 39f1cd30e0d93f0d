#pragma once
// What a command of the script grammar asks of the program: the user action it stands
// for, found against the program's windows as they stand. The runner, the replay of a
// document and the tests translate through here, so that they read a line alike.

#include <optional>
#include <stdexcept>
#include <string>

#include "app/Program.h"
#include "document/Grammar.h"

namespace document {

// A command that a user could not have done, or a mistake in its words.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A limit given by the name of its substance, when no row of the grid holds that name:
// a script is refused, a replay leaves the limit out.
enum class MissingName { Refuse, Skip };

struct Translation {
  std::optional<ui::Action> action;
  std::string skippedName;                    // the substance of a limit left out
  const ui::StringGrid* skippedIn = nullptr;  // its grid
  std::string missingOccurrence;  // "нет строки #K" where the name stands fewer times
};

// Whether the command is one of the user actions: select, type, click, add, popup, cell,
// entry, activate, close.
bool isAction(const Command& command);

// Throws CommandError when the words name nothing the program has.
Translation translate(const Command& command, app::Program& program, MissingName missing);

// The control `Form.Name`, or `Name` of the main window.
ui::Control& controlNamed(const app::Program& program, const std::string& name);
ui::Form& windowNamed(const app::Program& program, const std::string& name);

}  // namespace document
