/*
 * Splits script text into numbered commands made of words, and turns a text into its quoted form
 * for output. parseScript cuts the text into lines and passes those with content to splitWords,
 * which knows the quoting rules. The first malformed line throws SyntaxError with its number, so
 * the caller gets either the whole script or nothing.
 */
#include "ScriptParser.h"

namespace script {

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

std::vector<std::string> splitWords(std::string_view line, int number) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // A backslash at the very end of the line is refused here too, before line[i] could be
          // read past the end.
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            throw SyntaxError(number, "недопустимая escape-последовательность в кавычках");
          }
          word += line[i++];
        } else {
          word += c;
        }
      }
      if (!closed) throw SyntaxError(number, "не закрыты кавычки");
      // "a"b is an error, not two words or one joined word.
      if (i < line.size() && !blank(line[i])) {
        throw SyntaxError(number, "после закрывающей кавычки нужен пробел");
      }
    } else {
      while (i < line.size() && !blank(line[i])) {
        if (line[i] == '"') throw SyntaxError(number, "кавычка внутри слова");
        word += line[i++];
      }
    }
    // Pushed even when empty, which is how "" becomes a word.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::vector<Command> parseScript(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Command> commands;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // When the last line has no newline, end is the text's size, so start passes it and the loop
    // stops.
    start = end + 1;
    // Counted before blank and comment lines are skipped, so numbers match the lines of the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t first = 0;
    while (first < line.size() && blank(line[first])) ++first;
    if (first == line.size() || line[first] == '#') continue;
    commands.push_back(Command{number, splitWords(line, number)});
  }
  return commands;
}

// The escapes for CR and LF are for output only: splitWords refuses them, so a text with line
// breaks does not read back as a word.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace script
