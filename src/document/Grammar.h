#pragma once
// The grammar of scenario scripts and of documents: one command per line, words separated
// by blanks, a word in double quotes may hold blanks ("" is the empty word; inside quotes
// \", \\, \r, \n and \t are the escapes). Empty lines and lines starting with # are
// skipped, except the marks a document writes as comments. Parsing only: nothing here
// runs a command.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace document {

struct Word {
  std::string text;
  // A quoted word is always a text: "#2" names an item, #2 is the third one.
  bool quoted = false;
};

// The comment lines that mean something in a document.
enum class Mark {
  None,
  Payment,  // the user pressed "Расчет платы" here
  Saved,    // the document was saved at this point
  Message,  // the action on the line before showed a box when the user did it
};

inline constexpr std::string_view kPaymentMark = "# Расчет платы";
inline constexpr std::string_view kSavedMark = "# saved";
inline constexpr std::string_view kMessageMark = "# message";

struct Command {
  int line = 0;             // from 1
  std::vector<Word> words;  // empty for a mark
  Mark mark = Mark::None;

  std::vector<std::string> texts() const;
};

// A line of a script or document that cannot be read or run.
class LineError : public std::runtime_error {
 public:
  LineError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The length in bytes of the well-formed UTF-8 character that `s` begins with (no
// overlong form, no surrogate, nothing past U+10FFFF, nothing cut short); 0 for none.
std::size_t utf8Length(std::string_view s);
bool isUtf8(std::string_view s);

// The whole script as UTF-8 (a command line that is not is refused); a byte-order mark is skipped
// and CR LF accepted.
std::vector<Command> parseScript(std::string_view text);

// Quotes a text as the runner prints it: \r, \n, \t, \" and \\ escaped, so that the
// parser reads it back as the same text.
std::string quoted(std::string_view text);

}  // namespace document
