// ecofee-script: runs a scenario script against the program's windows without a display.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ScriptRunner.h"

namespace {

int usage() {
  std::cerr << "использование: ecofee-script [--program-folder ПАПКА] [СЦЕНАРИЙ]\n";
  return 2;
}

std::filesystem::path executable(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path programFile = executable(argv[0]);
  std::string scriptName;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--program-folder") {
      if (++i >= argc) return usage();
      programFile = std::filesystem::absolute(argv[i]) / "ecofee";
    } else if ((!arg.empty() && arg[0] == '-' && arg != "-") || !scriptName.empty()) {
      return usage();  // an unknown option, or a second script
    } else {
      scriptName = arg;
    }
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

  std::vector<script::Command> commands;
  try {
    commands = script::parseScript(text.str());
  } catch (const script::SyntaxError& error) {
    std::cerr << shownName << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  }
  script::ScriptRunner runner(programFile.string(), std::cout);
  try {
    runner.run(commands);
  } catch (const script::ScriptError& error) {
    std::cout.flush();
    std::cerr << shownName << ':' << runner.line() << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
