#include "document/Notes.h"

#include <utility>

namespace document {

std::string noteLine(std::string_view document, std::string_view text, int line) {
  std::string out(document);
  if (line > 0) out += ':' + std::to_string(line);
  out += ':';
  // A box's lines end at CR (as the program's boxes break them), LF or both; an empty
  // line, and blanks at a break, give way to the one blank.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    if (start > 0) part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    if (end < text.size()) part.remove_suffix(part.size() - (part.find_last_not_of(' ') + 1));
    if (!part.empty()) {
      out += ' ';
      out += part;
    }
    start = end + 1;
  }
  return out;
}

std::string withPlace(std::string_view text, std::string_view where) {
  std::string out(text);
  if (where.empty()) return out;
  out += " (";
  std::size_t start = 0;
  const char* separator = "";
  while (start <= where.size()) {
    std::size_t end = where.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = where.size();
    if (end > start) {
      out += std::exchange(separator, ", ");
      out += where.substr(start, end - start);
    }
    start = end + 1;
  }
  return out + ')';
}

void tellAbout(std::ostream& out, std::string_view document, std::string_view text, int line) {
  out << noteLine(document, text, line) << '\n';
}

}  // namespace document
