#pragma once
// A text walked line by line, as the script grammar, the document's check and the rate
// table read theirs: a line ends at LF, a CR before it is dropped, and a last line
// without its LF still counts.

#include <cstddef>
#include <string_view>

namespace core {

// Calls f(number, line) for each line, numbered from 1.
template <class F>
void forEachLine(std::string_view text, F&& f) {
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(++number, line);
  }
}

}  // namespace core
