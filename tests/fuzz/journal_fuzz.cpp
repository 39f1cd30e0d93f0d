// A recovery journal on any text, as a start reads an orphan: its records of undo and redo
// resolved into the lines that stand. A text is refused with one of its lines, or it gives
// a document each of whose lines names a line of the journal, and that document, read as a
// journal again, is itself.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/Lines.h"
#include "document/Recovery.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "journal_fuzz: %s\n", what);
    std::abort();
  }
}

int linesOf(std::string_view text) {
  int count = 0;
  core::forEachLine(text, [&count](int number, std::string_view) { count = number; });
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int lines = linesOf(text);
  document::StandingText standing;
  try {
    standing = document::standingText(text);
  } catch (const document::LineError& error) {
    check(error.line() >= 1 && error.line() <= lines, "a refusal outside the journal");
    return 0;
  }
  if (!standing.journalLines.empty()) {
    check(static_cast<int>(standing.journalLines.size()) == linesOf(standing.text),
          "a line of the document without its journal's line");
    check(std::ranges::all_of(standing.journalLines,
                              [lines](int at) { return at >= 1 && at <= lines; }),
          "a document's line from outside the journal");
  }
  check(document::standingText(standing.text).text == standing.text,
        "the document read again is another");
  return 0;
}
