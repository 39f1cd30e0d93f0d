#include "core/Encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/Errors.h"

namespace core {

namespace {

// Unicode code points of the bytes 0x80 to 0xBF; 0 where the code page has none.
constexpr std::array<char32_t, 64> kUpper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

int byteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
  for (std::size_t i = 0; i < kUpper.size(); ++i) {
    if (kUpper[i] == cp && cp != 0) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Copies the run of ASCII bytes from `i`, the same bytes in Windows-1251, and returns
// where it ends: eight bytes at a time while none of the eight has its top bit, which every
// byte of a longer UTF-8 character has. `to` has room: no character takes more bytes in
// Windows-1251 than in UTF-8.
std::size_t copyAscii(std::string_view utf8, std::size_t i, char*& to) {
  constexpr std::uint64_t kTopBits = 0x8080808080808080U;
  char* out = to;  // a local, kept in a register
  for (std::uint64_t eight = 0; i + sizeof eight <= utf8.size(); i += sizeof eight) {
    std::memcpy(&eight, utf8.data() + i, sizeof eight);
    if ((eight & kTopBits) != 0) break;
    std::memcpy(out, &eight, sizeof eight);
    out += sizeof eight;
  }
  for (; i < utf8.size() && static_cast<std::uint8_t>(utf8[i]) < 0x80; ++i) *out++ = utf8[i];
  to = out;
  return i;
}

// Converts the run of the letters А to я from `i` and returns where it ends: the rest of a
// page's text. In UTF-8 А to п are D0 90 to D0 BF, р to я D1 80 to D1 8F; in Windows-1251
// they are C0 to FF in the same order. Any other character is left to the decoding of its
// code point.
std::size_t convertLetters(std::string_view utf8, std::size_t i, char*& to) {
  char* out = to;  // a local, kept in a register
  for (; i + 1 < utf8.size(); i += 2) {
    const auto b0 = static_cast<std::uint8_t>(utf8[i]);
    const auto b1 = static_cast<unsigned>(static_cast<std::uint8_t>(utf8[i + 1]));
    if (b0 == 0xD0 && b1 - 0x90U < 0x30U) {
      *out++ = static_cast<char>(b1 + 0x30U);
    } else if (b0 == 0xD1 && b1 - 0x80U < 0x10U) {
      *out++ = static_cast<char>(b1 + 0x70U);
    } else {
      break;
    }
  }
  to = out;
  return i;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string toCp1251(std::string_view utf8) {
  std::string out;
  appendCp1251(out, utf8);
  return out;
}

void appendCp1251(std::string& out, std::string_view utf8) {
  // Every character takes one byte of Windows-1251 and at least one of UTF-8: the room
  // for the whole text is made at once and written into, and what is left over given back.
  const std::size_t held = out.size();
  out.resize(held + utf8.size());
  char* const begin = out.data() + held;
  char* to = begin;
  try {
    for (std::size_t i = 0; i < utf8.size();) {
      const auto b0 = static_cast<std::uint8_t>(utf8[i]);
      if (b0 < 0x80) {
        i = copyAscii(utf8, i, to);
        continue;
      }
      if (const std::size_t end = convertLetters(utf8, i, to); end != i) {
        i = end;
        continue;
      }
      const std::uint8_t b1 = i + 1 < utf8.size() ? static_cast<std::uint8_t>(utf8[i + 1]) : 0;
      if ((b0 & 0xE0) == 0xC0 && (b1 & 0xC0) == 0x80) {
        // Two bytes: the code page's other letters and signs, as Ё, ё, « and ».
        const int byte = byteOf(static_cast<char32_t>(((b0 & 0x1F) << 6) | (b1 & 0x3F)));
        if (byte < 0) throw EncodingError(utf8);
        *to++ = static_cast<char>(byte);
        i += 2;
        continue;
      }
      // Three or four bytes; a lead of two without its second byte is no UTF-8.
      char32_t cp = 0;
      std::size_t len = 0;
      if ((b0 & 0xF0) == 0xE0) {
        cp = b0 & 0x0F;
        len = 3;
      } else if ((b0 & 0xF8) == 0xF0) {
        cp = b0 & 0x07;
        len = 4;
      } else {
        throw EncodingError(utf8);
      }
      if (len > utf8.size() - i) throw EncodingError(utf8);
      for (const char c : utf8.substr(i + 1, len - 1)) {
        const auto b = static_cast<std::uint8_t>(c);
        if ((b & 0xC0) != 0x80) throw EncodingError(utf8);
        cp = (cp << 6) | (b & 0x3F);
      }
      const int byte = byteOf(cp);
      if (byte < 0) throw EncodingError(utf8);
      *to++ = static_cast<char>(byte);
      i += len;
    }
  } catch (const EncodingError&) {
    out.resize(held + static_cast<std::size_t>(to - begin));  // what was converted before
    throw;
  }
  out.resize(held + static_cast<std::size_t>(to - begin));
}

std::string fromCp1251(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    char32_t cp = b;
    if (b >= 0xC0) {
      cp = 0x0410 + (b - 0xC0);
    } else if (b >= 0x80) {
      cp = kUpper[b - 0x80];
      if (cp == 0) throw EncodingError("\\x98");
    }
    appendUtf8(out, cp);
  }
  return out;
}

std::string encodeLines(const std::vector<std::string>& utf8Lines) {
  std::string out;
  for (const auto& line : utf8Lines) {
    out += toCp1251(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace core
