#pragma once
// The grammar of scenario scripts: one command per line, words separated by blanks, a
// word in double quotes may hold blanks ("" is the empty word; inside quotes only \" and
// \\ are escapes). Empty lines and lines starting with # are skipped. Parsing only:
// nothing here runs a command.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace script {

struct Command {
  int line = 0;  // from 1
  std::vector<std::string> words;
};

class SyntaxError : public std::runtime_error {
 public:
  SyntaxError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The whole script as UTF-8; a byte-order mark is skipped and CR LF accepted.
std::vector<Command> parseScript(std::string_view text);

// Quotes a text as the runner prints it: \r, \n, \" and \\ escaped.
std::string quoted(std::string_view text);

}  // namespace script
