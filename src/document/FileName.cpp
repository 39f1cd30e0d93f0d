#include "document/FileName.h"

#include "document/Grammar.h"
#include "document/Texts.h"

namespace document {

namespace {

// The longest file name most Linux file systems hold, in bytes.
constexpr std::size_t kNameBytes = 255;
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// A character that a file name should not hold: a control character (C0, DEL, C1) or
// one that the file systems or the shells of the desktops read as something else.
bool forbidden(std::string_view character) {
  if (character.size() == 1) {
    const auto c = static_cast<unsigned char>(character[0]);
    return c < 0x20 || c == 0x7F || kForbidden.find(character[0]) != std::string_view::npos;
  }
  // U+0080 to U+009F in UTF-8.
  return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) < 0xA0;
}

// The text's characters with the forbidden ones replaced; a byte that begins no
// character is one of them.
std::string cleaned(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    std::size_t n = utf8Length(text);
    const bool broken = n == 0;
    if (broken) n = 1;
    const std::string_view character = text.substr(0, n);
    out += broken || forbidden(character) ? std::string_view("_") : character;
    text.remove_prefix(n);
  }
  return out;
}

void trim(std::string& name) {
  const std::size_t first = name.find_first_not_of('.');
  name.erase(0, first == std::string::npos ? name.size() : first);
  const std::size_t last = name.find_last_not_of(" .");
  name.erase(last == std::string::npos ? 0 : last + 1);
}

// The longest start of `name` of at most `bytes` bytes that ends on a character boundary.
std::string cut(const std::string& name, std::size_t bytes) {
  std::size_t end = 0;
  while (end < name.size()) {
    const std::size_t n = utf8Length(std::string_view(name).substr(end));
    if (n == 0 || end + n > bytes) break;
    end += n;
  }
  return name.substr(0, end);
}

}  // namespace

std::string proposedFileName(const payment::EnterpriseDetails& details, std::string_view suffix) {
  const std::string tail = (details.year.empty() ? std::string() : " " + cleaned(details.year)) +
                           "." + std::string(suffix);
  std::string name = cleaned(details.name);
  trim(name);
  if (tail.size() < kNameBytes) name = cut(name, kNameBytes - tail.size());
  trim(name);
  if (name.empty()) name = texts::NewDocument;
  return name + tail;
}

}  // namespace document
