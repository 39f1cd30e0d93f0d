// The number parser on any text: it reads a finite double or raises the conversion
// error, and a value it reads reads back the same from its own shortest text.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  double value = 0;
  try {
    value = core::parseNumber(text);
  } catch (const core::ConversionError&) {
    return 0;
  }
  if (!std::isfinite(value)) std::abort();
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string again(buffer, end);
  for (char& c : again) {
    if (c == '.') c = ',';
  }
  if (core::parseNumber(again) != value) std::abort();
  return 0;
}
