// A document on any text, as "Открыть…" takes it: checked, replayed in a fresh program,
// and the document that the replay's journal writes read and replayed again. A text is
// refused with a line number from 1, or it replays; what it replays to is a document
// that reads back without an error and writes itself again unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "document/Journal.h"
#include "document/Replay.h"

namespace {

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "document_fuzz: %s\n", what);
    std::abort();
  }
}

// The program's folder with the built data files, for the whole run.
struct ProgramFolder {
  ProgramFolder() {
    folder = std::filesystem::temp_directory_path() /
             ("ecofee-document-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* data : {"cena.dat", "rasch.dat"}) {
      std::filesystem::copy_file(std::filesystem::path(ECOFEE_BUILT_DATA) / data, folder / data,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    programFile = (folder / "ecofee").string();
  }
  ~ProgramFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  std::filesystem::path folder;
  std::string programFile;
};

// The document as a replay of it leaves the journal, or nothing when it is refused.
bool replayed(std::string_view text, const std::string& programFile, std::string& written) {
  document::Silence silence;
  auto program = document::freshProgram(programFile, silence);
  document::Journal journal(*program);
  try {
    const auto commands = document::readDocument(text, *program);
    document::replay(commands, *program, silence, &journal);
  } catch (const document::LineError& error) {
    check(error.line() >= 1, "a refusal without its line");
    return false;
  }
  written = journal.text();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ProgramFolder program;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string once;
  if (!replayed(text, program.programFile, once)) return 0;
  std::string twice;
  check(replayed(once, program.programFile, twice), "the journal's document is refused");
  check(twice == once, "the journal's document writes itself otherwise");
  return 0;
}
