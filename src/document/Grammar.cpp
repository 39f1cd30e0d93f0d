#include "document/Grammar.h"

#include "core/Lines.h"
#include "document/Texts.h"

namespace document {

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}

// What the character after a backslash stands for inside quotes; '\0' for none.
char unescaped(char c) {
  switch (c) {
    case '"':
    case '\\':
      return c;
    case 'r':
      return '\r';
    case 'n':
      return '\n';
    case 't':
      return '\t';
    default:
      return '\0';
  }
}

// How a character is written inside quotes; empty: as itself.
std::string_view escapeOf(char c) {
  switch (c) {
    case '\r':
      return "\\r";
    case '\n':
      return "\\n";
    case '\t':
      return "\\t";
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    default:
      return {};
  }
}

Mark markOf(std::string_view line) {
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  if (line == kPaymentMark) return Mark::Payment;
  if (line == kSavedMark) return Mark::Saved;
  if (line == kMessageMark) return Mark::Message;
  return Mark::None;
}

std::vector<Word> splitWords(std::string_view line, int number) {
  std::vector<Word> words;
  // Room for the longest command (a limit by name with its occurrence), so that a line's
  // words are not moved as they come.
  words.reserve(6);
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    if (i >= line.size()) break;
    Word word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        // The run of plain characters up to the next quote or backslash, taken at once.
        std::size_t run = i;
        while (run < line.size() && line[run] != '"' && line[run] != '\\') ++run;
        word.text.append(line.substr(i, run - i));
        i = run;
        if (i == line.size()) break;
        if (line[i++] == '"') {
          closed = true;
          break;
        }
        const char escaped = i < line.size() ? unescaped(line[i]) : '\0';
        if (escaped == '\0') {
          throw LineError(number, "недопустимая escape-последовательность в кавычках");
        }
        word.text += escaped;
        ++i;
      }
      if (!closed) throw LineError(number, "не закрыты кавычки");
      if (i < line.size() && !blank(line[i])) {
        throw LineError(number, "после закрывающей кавычки нужен пробел");
      }
    } else {
      const std::size_t start = i;
      for (; i < line.size() && !blank(line[i]); ++i) {
        if (line[i] == '"') throw LineError(number, "кавычка внутри слова");
      }
      word.text.assign(line.substr(start, i - start));
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::size_t utf8Length(std::string_view s) {
  if (s.empty()) return 0;
  const auto c = static_cast<unsigned char>(s[0]);
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) {
    // Two bytes, as Cyrillic is: from C2 on never overlong, and never a surrogate.
    return s.size() > 1 && (static_cast<unsigned char>(s[1]) & 0xC0U) == 0x80U ? 2 : 0;
  }
  std::size_t extra = 0;
  unsigned min = 0;
  unsigned code = 0;
  if (c >= 0xE0 && c <= 0xEF) {
    extra = 2;
    min = 0x800;
    code = c & 0x0FU;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3;
    min = 0x10000;
    code = c & 0x07U;
  } else {
    return 0;
  }
  if (extra >= s.size()) return 0;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto d = static_cast<unsigned char>(s[k]);
    if ((d & 0xC0U) != 0x80U) return 0;
    code = (code << 6U) | (d & 0x3FU);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return extra + 1;
}

bool isUtf8(std::string_view s) {
  while (!s.empty()) {
    // Most of a script is ASCII, each byte a character of its own.
    const std::size_t n = static_cast<unsigned char>(s[0]) < 0x80 ? 1 : utf8Length(s);
    if (n == 0) return false;
    s.remove_prefix(n);
  }
  return true;
}

std::vector<Command> parseScript(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Command> commands;
  core::forEachLine(text, [&commands](int number, std::string_view line) {
    std::size_t first = 0;
    while (first < line.size() && blank(line[first])) ++first;
    if (first == line.size()) return;
    if (line[first] == '#') {
      if (const Mark mark = markOf(line.substr(first)); mark != Mark::None) {
        commands.push_back(Command{number, {}, mark});
      }
      return;
    }
    // Typed text that is not UTF-8 would be saved into a document that no open reads.
    if (!isUtf8(line)) throw LineError(number, texts::NotUtf8);
    commands.push_back(Command{number, splitWords(line, number)});
  });
  return commands;
}

std::vector<std::string> Command::texts() const {
  std::vector<std::string> out;
  out.reserve(words.size());
  for (const Word& w : words) out.push_back(w.text);
  return out;
}

std::string quoted(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  // The runs of plain characters between the escaped ones are copied whole.
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view escape = escapeOf(text[i]);
    if (escape.empty()) continue;
    out.append(text.substr(plain, i - plain));
    out.append(escape);
    plain = i + 1;
  }
  out.append(text.substr(plain));
  out += '"';
  return out;
}

}  // namespace document
