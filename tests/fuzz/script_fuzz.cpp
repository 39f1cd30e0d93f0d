// The scenario-script parser on any text. Parsing only: a script is never run here, as
// running one could write into folders.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/Grammar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    for (const auto& command : document::parseScript(text)) {
      if ((command.words.empty() && command.mark == document::Mark::None) || command.line < 1) {
        std::abort();
      }
    }
  } catch (const document::LineError& error) {
    if (error.line() < 1) std::abort();
  }
  return 0;
}
