// ecofee-baseline: the least a program can do for the same result, the yardstick of the
// whole-process figure. It starts, and writes into FOLDER one file per size given, each
// of that many bytes (the sizes of the six pages of the full-enterprise run).
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ecofee-baseline FOLDER SIZE...\n";
    return 2;
  }
  const std::string folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string bytes(std::stoul(argv[i]), 'x');
    std::ofstream page(folder + "/page" + std::to_string(i - 1) + ".html", std::ios::binary);
    page << bytes;
    if (!page.flush()) {
      std::cerr << "ecofee-baseline: cannot write into " << folder << '\n';
      return 1;
    }
  }
  return 0;
}
