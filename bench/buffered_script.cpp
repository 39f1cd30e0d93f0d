// ecofee-script-buffered: the scenario runner with the pages written through the bench's
// buffering store, one write per page. It answers how far the whole-process figure moves
// when the pages stop costing a system call per line. Usage:
//   ecofee-script-buffered PROGRAM_FOLDER SCRIPT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "BufferedPages.h"
#include "ScriptRunner.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ecofee-script-buffered PROGRAM_FOLDER SCRIPT\n";
    return 2;
  }
  std::ifstream file(argv[2], std::ios::binary);
  if (!file) {
    std::cerr << argv[2] << ": cannot read\n";
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  try {
    const std::vector<script::Command> commands = script::parseScript(text.str());
    script::ScriptRunner runner((std::filesystem::absolute(argv[1]) / "ecofee").string(),
                                std::cout);
    bench::BufferedPageStore store;
    runner.program().form4.setPageStore(store);
    runner.run(commands);
  } catch (const std::exception& error) {
    std::cerr << argv[2] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}
