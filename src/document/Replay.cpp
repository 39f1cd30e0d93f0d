/*
 * Checks a document's text, then performs its commands in a started program and reports what did
 * not go as it did for the user. readDocument settles the format line, UTF-8 and verbs before any
 * command runs, so a text it refuses never reaches a program. replay then passes each command
 * through translate to the program and throws LineError at the first line that cannot be
 * performed. The program must answer its boxes with the same Silence that replay is given, because
 * replay takes each line's boxes from it.
 */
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
    {"select", "type", "click", "popup", "cell", "entry", "activate", "close"});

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

}  // namespace

bool looksLikeDocument(std::string_view text) {
  return firstLine(text).substr(0, kFormatPrefix.size()) == kFormatPrefix;
}

std::vector<Command> readDocument(std::string_view text) {
  const std::string_view format = firstLine(text);
  if (format.substr(0, kFormatPrefix.size()) != kFormatPrefix) {
    throw LineError(1, texts::NoFormatLine);
  }
  const std::string_view version = format.substr(kFormatPrefix.size());
  if (version != "1") {
    // "2" or "12" is a newer format; "", "0", "01", "1a" and anything of ten digits or more count
    // as no format line.
    const bool number =
        !version.empty() && version.size() < 10 &&
        std::all_of(version.begin(), version.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!number || version.front() == '0') {
      throw LineError(1, texts::NoFormatLine);
    }
    throw LineError(1, texts::NewerFormat(std::string(version)));
  }
  // Runs before the parser, so that broken encoding is told as such, with its own line number.
  core::forEachLine(text, [](int number, std::string_view line) {
    if (!isUtf8(line)) throw LineError(number, texts::NotUtf8);
  });
  std::vector<Command> commands = parseScript(text);
  for (const Command& c : commands) {
    // A mark is not an action and has no verb to look up.
    if (c.mark != Mark::None) continue;
    const std::string& verb = c.words.front().text;
    if (std::find(kVocabulary.begin(), kVocabulary.end(), verb) == kVocabulary.end()) {
      throw LineError(c.line, texts::NotInDocument(verb));
    }
    if (verb == "click" && c.words.size() == 2 && c.words[1].text == "Form4.BitBtn1") {
      throw LineError(c.line, texts::PaymentInDocument);
    }
  }
  return commands;
}

std::unique_ptr<app::Program> freshProgram(const std::string& programFile, Silence& silence) {
  auto program = std::make_unique<app::Program>(programFile, silence, silence);
  program->start();
  return program;
}

ReplayReport replay(const std::vector<Command>& commands, app::Program& program, Silence& silence,
                    Journal* journal) {
  ReplayReport report;
  silence.take();  // the program's start belongs to no line
  // The boxes of the line last performed wait for the line after it: its mark, if any.
  int performed = 0;
  std::vector<std::string> boxes;
  // Reports the waiting boxes under the line that showed them. A performed of 0 means that no line
  // waits for its mark.
  const auto tell = [&] {
    for (std::string& text : boxes) report.refused.push_back({performed, std::move(text)});
    boxes.clear();
    performed = 0;
  };
  for (const Command& c : commands) {
    if (c.mark == Mark::Message) {
      if (performed != 0) {
        boxes.clear();
        performed = 0;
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
      // Each substance is told once, with the reason met first. A missing occurrence outranks the
      // other reasons; otherwise the form tells a missing amount from a missing rate.
      if (!t.action) {
        if (std::ranges::find(report.skipped, t.skippedName, &SkippedLimit::substance) ==
            report.skipped.end()) {
          std::string why = t.missingOccurrence;
          if (why.empty()) {
            why = program.form4.rated(*t.skippedIn, t.skippedName)
                      ? texts::NoAmount
                      : texts::NoRate(program.form4.rateFile());
          }
          report.skipped.push_back({t.skippedName, std::move(why)});
        }
        continue;
      }
      const ui::Outcome outcome = program.app.perform(*t.action);
      // A limit saved by row beside no name (older documents) cannot be typed any more:
      // the line is left out and told, and the rest of the document still opens.
      if (!outcome.accepted && outcome.refusal == ui::refusal::ReadOnlyCell &&
          t.action->kind == ui::ActionKind::Cell) {
        report.refused.push_back({c.line, outcome.refusal});
        continue;
      }
      if (!outcome.accepted) throw LineError(c.line, outcome.refusal);
    } catch (const CommandError& error) {
      // A CommandError is given its line here, so that callers need to catch only LineError.
      throw LineError(c.line, error.what());
    }
    performed = c.line;
    boxes = silence.take();
  }
  // No command follows the last line to end its wait.
  tell();
  return report;
}

}  // namespace document
