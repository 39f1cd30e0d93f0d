#pragma once
// Text inside the program is UTF-8; the contents of text files are Windows-1251 with
// CR LF. The conversion happens here, at the file boundary, and nowhere else.

#include <string>
#include <string_view>
#include <vector>

namespace core {

// A character that Windows-1251 cannot hold, or text that is not UTF-8: EncodingError.
std::string toCp1251(std::string_view utf8);
// The same appended to `out`, which keeps what it held before the error.
void appendCp1251(std::string& out, std::string_view utf8);
// Every byte of Windows-1251 but 0x98 has a character; 0x98 is the encoding error.
std::string fromCp1251(std::string_view bytes);

// Lines as a text file holds them: Windows-1251, each ending in CR LF.
std::string encodeLines(const std::vector<std::string>& utf8Lines);

}  // namespace core
