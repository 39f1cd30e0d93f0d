#include "document/Replay.h"

#include <algorithm>
#include <array>

#include "core/Lines.h"
#include "document/Commands.h"
#include "document/Journal.h"
#include "document/Texts.h"
#include "ui/Refusals.h"

namespace document {

namespace {

// The commands a document holds; everything else of the runner is refused in one.
constexpr auto kVocabulary = std::to_array<std::string_view>(
    {"select", "type", "click", "popup", "cell", "entry", "note", "activate", "close"});

// The closing space belongs to the prefix, so "# ecofee document 1" leaves exactly "1" as the
// version.
constexpr std::string_view kFormatPrefix = "# ecofee document ";

// Drops a byte order mark and a closing CR, so that a file with CRLF line ends gives the version
// "1" and not "1\r". A text with no newline is one line.
std::string_view firstLine(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string_view line = text.substr(0, text.find('\n'));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// A click of the button that writes the pages. A name no window has is told by the replay.
bool writesPages(const Command& c, const app::Program& program) {
  if (c.words.size() != 2 || c.words[0].text != "click") return false;
  try {
    return controlNamed(program, c.words[1].text).role() == ui::Role::WritesPages;
  } catch (const CommandError&) {
    return false;
  }
}

// The checks of a document in line order, the pages' button only where a program tells it.
std::vector<Command> readChecked(std::string_view text, const app::Program* program) {
  const std::string_view format = firstLine(text);
  if (format.substr(0, kFormatPrefix.size()) != kFormatPrefix) {
    throw LineError(1, texts::NoFormatLine);
  }
  const std::string_view version = format.substr(kFormatPrefix.size());
  if (version != "1") {
    const bool number =
        !version.empty() && version.size() < 10 &&
        std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number || version.front() == '0') {
      throw LineError(1, texts::NoFormatLine);
    }
    throw LineError(1, texts::NewerFormat(std::string(version)));
  }
  core::forEachLine(text, [](int number, std::string_view line) {
    if (!isUtf8(line)) throw LineError(number, texts::NotUtf8);
  });
  std::vector<Command> commands = parseScript(text);
  for (const Command& c : commands) {
    if (c.mark != Mark::None) continue;
    const std::string& verb = c.words.front().text;
    if (std::find(kVocabulary.begin(), kVocabulary.end(), verb) == kVocabulary.end()) {
      throw LineError(c.line, texts::NotInDocument(verb));
    }
    if (program != nullptr && writesPages(c, *program)) {
      throw LineError(c.line, texts::PaymentInDocument);
    }
  }
  return commands;
}

// A command as a document writes it: its words, a quoted one quoted again.
std::string lineText(const Command& c) {
  std::string text;
  for (const Word& w : c.words) {
    if (!text.empty()) text += ' ';
    text += w.quoted ? document::quoted(w.text) : w.text;
  }
  return text;
}

// The last `type` or `cell` line of each text typed in the replay, so that a box about a
// text that is not a number names the line that typed it.
class TypedLines {
 public:
  void performed(const ui::Action& action, const Command& c) {
    if (action.kind != ui::ActionKind::Type && action.kind != ui::ActionKind::Cell) return;
    Typed typed{action.target, action.col, rowName(action.target, action.row), action.text, &c};
    const auto same = std::ranges::find_if(lines_, [&typed](const Typed& t) {
      return t.sameText(typed.control, typed.col, typed.row);
    });
    if (same != lines_.end()) {
      *same = std::move(typed);
    } else {
      lines_.push_back(std::move(typed));
    }
  }
  // " (введено в строке N: LINE)" for the text an error's place holds, where the last line
  // that typed it set what stands there now; empty where it came otherwise.
  std::string typedAt(const ui::Place& place) const {
    if (place.control == nullptr) return {};
    const std::string row = rowName(place.control, place.row);
    const auto line = std::ranges::find_if(
        lines_, [&](const Typed& t) { return t.sameText(place.control, place.col, row); });
    if (line == lines_.end() || textAt(place) != line->text) return {};
    return " " + texts::TypedOnLine(line->command->line, lineText(*line->command));
  }

 private:
  struct Typed {
    const ui::Control* control;
    int col;
    std::string row;  // a cell's substance, which its limit follows from row to row
    std::string text;
    const Command* command;  // of the replay's commands, which outlive it
    bool sameText(const ui::Control* c, int column, const std::string& name) const {
      return c == control && column == col && name == row;
    }
  };
  static const ui::StringGrid* gridOf(const ui::Control* control) {
    return control->kind() == ui::Kind::StringGrid ? static_cast<const ui::StringGrid*>(control)
                                                   : nullptr;
  }
  static std::string rowName(const ui::Control* control, int row) {
    const ui::StringGrid* grid = gridOf(control);
    return grid != nullptr && row >= 0 && row < grid->rowCount() ? grid->cell(0, row)
                                                                 : std::string();
  }
  static std::string textAt(const ui::Place& place) {
    const ui::StringGrid* grid = gridOf(place.control);
    if (grid == nullptr) return place.control->text();
    return place.row >= 0 && place.row < grid->rowCount() ? grid->cell(place.col, place.row)
                                                          : std::string();
  }

  std::vector<Typed> lines_;
};

}  // namespace

bool looksLikeDocument(std::string_view text) {
  return firstLine(text).substr(0, kFormatPrefix.size()) == kFormatPrefix;
}

std::vector<Command> readDocument(std::string_view text) {
  return readChecked(text, nullptr);
}

std::vector<Command> readDocument(std::string_view text, const app::Program& program) {
  return readChecked(text, &program);
}

std::unique_ptr<app::Program> freshProgram(const std::string& programFile, Silence& silence) {
  auto program = std::make_unique<app::Program>(programFile, silence, silence);
  program->start();
  return program;
}

namespace {

// A limit that could not be put back, once per substance, with the reason.
void noteSkipped(ReplayReport& report, const Translation& t, const app::Program& program) {
  if (std::ranges::find(report.skipped, t.skippedName, &SkippedLimit::substance) !=
      report.skipped.end()) {
    return;
  }
  std::string why = t.missingOccurrence;
  if (why.empty()) {
    why = program.form4.rated(*t.skippedIn, t.skippedName)
              ? texts::NoAmount
              : texts::NoRate(program.form4.rateFile());
  }
  report.skipped.push_back({t.skippedName, std::move(why)});
}

}  // namespace

ReplayReport replay(const std::vector<Command>& commands, app::Program& program, Silence& silence,
                    Journal* journal, const MayLeaveOut& mayLeaveOut) {
  ReplayReport report;
  silence.take();  // the program's start belongs to no line
  TypedLines typed;
  // The first line refused, as a line that stops the replay later names it.
  std::string cause;
  const auto refuse = [&](const Command& c, std::string text) {
    if (cause.empty()) cause = texts::CauseLine(c.line, lineText(c), text);
    report.refused.push_back({c.line, std::move(text)});
  };
  // The boxes of the line last performed wait for the line after it: its mark, if any.
  const Command* performed = nullptr;
  std::vector<std::string> boxes;
  const auto tell = [&] {
    for (std::string& text : boxes) refuse(*performed, std::move(text));
    boxes.clear();
    performed = nullptr;
  };
  const auto stop = [&](int line, const std::string& why) {
    return LineError(line, cause.empty() ? why : why + "; " + cause);
  };
  for (const Command& c : commands) {
    if (c.mark == Mark::Message) {
      if (performed != nullptr) {
        boxes.clear();
        performed = nullptr;
        if (journal != nullptr) journal->markMessage();
      }
      continue;
    }
    tell();
    if (c.mark != Mark::None) {
      if (journal == nullptr) continue;
      if (c.mark == Mark::Payment) journal->addPaymentMark();
      if (c.mark == Mark::Saved) journal->markSaved();
      continue;
    }
    try {
      const Translation t = translate(c, program, MissingName::Skip);
      if (!t.action) {
        noteSkipped(report, t, program);
        continue;
      }
      const ui::Outcome outcome = program.app.perform(*t.action);
      // A limit saved by row beside no name (older documents) cannot be typed any more:
      // the line is left out and told, and the rest of the document still opens.
      if (!outcome.accepted && outcome.refusal == ui::refusal::ReadOnlyCell &&
          t.action->kind == ui::ActionKind::Cell) {
        refuse(c, outcome.refusal);
        continue;
      }
      if (!outcome.accepted) throw CommandError(outcome.refusal);
      boxes = silence.take();
      // The error box comes last: it stops the action.
      if (!boxes.empty()) boxes.back() += typed.typedAt(program.app.lastErrorPlace());
      typed.performed(*t.action, c);
    } catch (const CommandError& error) {
      if (!mayLeaveOut || !mayLeaveOut(c.line)) throw stop(c.line, error.what());
      report.leftOut.push_back(c.line);
      silence.take();
      continue;
    }
    performed = &c;
  }
  tell();
  return report;
}

}  // namespace document
