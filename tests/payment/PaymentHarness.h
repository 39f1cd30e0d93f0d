#pragma once
// A running program whose payment window is opened on chosen amounts: "РАСЧЕТ" shows
// it, the amounts are put into the totals, and the user goes to the main window and
// back, so the window lists them as it would after a calculation run.

#include <functional>
#include <string>
#include <vector>

#include "PaymentFiles.h"
#include "support/Harness.h"

namespace payment_test {

class PaymentHarness {
 public:
  explicit PaymentHarness(const std::vector<payment::RateRecord>& rates) { setRates(rates); }

  void setRates(const std::vector<payment::RateRecord>& rates) {
    writeBytes(h.folder() / "cena.dat", recordBytes(rates));
  }
  void copyTemplate() {
    std::filesystem::copy_file(dataFolder() / "rasch.dat", h.folder() / "rasch.dat",
                               std::filesystem::copy_options::overwrite_existing);
  }

  // What the script lines printed: messages and dumps.
  std::string run(const std::string& lines) { return h.run(lines); }

  // Returns what the program printed meanwhile.
  std::string open(const std::function<void(core::Totals&)>& amounts) {
    std::string out = run("click BitBtn1");
    amounts(h.totals());
    return out + run("activate Form1\nactivate Form4");
  }

  payment::TForm4& form4() { return h.program().form4; }
  std::vector<std::string> column(const ui::StringGrid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 0; row < grid.rowCount(); ++row) {
      if (!grid.cell(col, row).empty()) cells.push_back(grid.cell(col, row));
    }
    return cells;
  }
  std::vector<std::string> page(const std::string& name) { return pageLines(h.folder() / name); }

  testing_support::Harness h;
};

}  // namespace payment_test
