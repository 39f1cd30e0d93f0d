// ecofee-script: runs a scenario script against the program's windows without a display,
// or writes the reports of a saved enterprise.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ScriptRunner.h"
#include "document/Replay.h"

namespace {

constexpr const char* kUsage =
    "использование: ecofee-script [--program-folder ПАПКА] [--recovery ФАЙЛ] [СЦЕНАРИЙ]\n"
    "               ecofee-script [--program-folder ПАПКА] --reports ПАПКА ДОКУМЕНТ\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

std::filesystem::path executable(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self;
}

// The six pages of a saved enterprise with the current rate file. After the document's
// last "Расчет платы", when only navigation follows it, the limits stand as the user had
// them there; otherwise the whole document counts, and "РАСЧЕТ" is pressed first unless
// the payment window is the active one.
int reports(script::ScriptRunner& runner, const std::string& documentName,
            const std::filesystem::path& folder) {
  document::Session& session = runner.session();
  const document::Session::Result opened = session.open(documentName);
  if (!opened.ok) {
    std::cerr << opened.message << '\n';
    return 1;
  }
  if (!opened.message.empty()) std::cerr << opened.message << '\n';
  const auto& entries = session.journal().entries();
  std::size_t mark = entries.size();
  bool stepAfter = false;
  for (std::size_t i = entries.size(); i > 0; --i) {
    if (entries[i - 1].command.mark == document::Mark::Payment) {
      mark = i - 1;
      break;
    }
    stepAfter = stepAfter || entries[i - 1].step;
  }
  std::vector<std::string> boxes;
  if (mark < entries.size() && !stepAfter) {
    const document::Session::Result kept = session.keepFirst(mark);
    if (!kept.ok) {
      std::cerr << kept.message << '\n';
      return 1;
    }
  } else if (session.program().app.activeForm() != &session.program().form4.form) {
    std::cerr << "ecofee-script: после документа нажата «РАСЧЕТ»: лимиты не действуют\n";
    boxes = runner.pressCalculation();
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    std::cerr << "ecofee-script: не удалось создать папку " << folder.string() << '\n';
    return 1;
  }
  if (boxes.empty()) {
    boxes = runner.pressPayment(std::filesystem::absolute(folder).lexically_normal().string());
  }
  for (const std::string& box : boxes) std::cerr << box << '\n';
  return boxes.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path programFile = executable(argv[0]);
  std::string scriptName;
  std::filesystem::path recoveryFile;
  std::filesystem::path reportFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--program-folder" || arg == "--recovery" || arg == "--reports") {
      if (++i >= argc) return usage();
      if (arg == "--program-folder") programFile = std::filesystem::absolute(argv[i]) / "ecofee";
      if (arg == "--recovery") recoveryFile = std::filesystem::absolute(argv[i]);
      if (arg == "--reports") reportFolder = argv[i];
    } else if ((!arg.empty() && arg[0] == '-' && arg != "-") || !scriptName.empty()) {
      return usage();  // an unknown option, or a second script
    } else {
      scriptName = arg;
    }
  }

  if (!reportFolder.empty()) {
    if (scriptName.empty() || scriptName == "-" || !recoveryFile.empty()) return usage();
    script::ScriptRunner runner(programFile.string(), std::cout);
    return reports(runner, scriptName, reportFolder);
  }

  std::stringstream text;
  std::string shownName = "-";
  if (scriptName.empty() || scriptName == "-") {
    text << std::cin.rdbuf();
  } else {
    std::ifstream file(scriptName, std::ios::binary);
    if (!file) {
      std::cerr << scriptName << ": файл не найден\n";
      return usage();
    }
    text << file.rdbuf();
    shownName = scriptName;
  }

  std::vector<document::Command> commands;
  try {
    if (document::looksLikeDocument(text.str())) {
      commands = document::readDocument(text.str());
    } else {
      commands = document::parseScript(text.str());
    }
  } catch (const document::SyntaxError& error) {
    std::cerr << shownName << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  } catch (const document::LineError& error) {
    std::cerr << shownName << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  }
  script::ScriptRunner runner(programFile.string(), std::cout, recoveryFile);
  try {
    runner.run(commands);
  } catch (const script::ScriptError& error) {
    std::cout.flush();
    std::cerr << shownName << ':' << runner.line() << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
