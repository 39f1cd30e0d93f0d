// The rate file on any bytes, read three ways:
// - by the reader: every record it keeps is one of the file's whole records, in file
//   order, and valid (category 0 to 7, index 0 to 128, rates finite and not negative);
//   it stops at the first record that is not, and says so; a short tail is no fault;
// - by the payment window: the damaged file is the error box and "Расчет платы" stays
//   disabled, the records before the fault are listed, and a run over a sound file
//   writes only finite fees (or stops on the floating-point error);
// - as the rate tool's table of text: it is refused with a line number or gives valid
//   records, and the records read from the file come back unchanged from their table.
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/Program.h"
#include "payment/RateText.h"
#include "payment/Texts.h"

namespace {

static_assert(std::endian::native == std::endian::little, "records are read as they lie");

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "rates_fuzz: %s\n", what);
    std::abort();
  }
}

struct Raw {
  std::int32_t index;
  std::int32_t category;
  double rate1;
  double rate2;
};

Raw raw(const std::uint8_t* bytes) {
  Raw r{};
  std::memcpy(&r.index, bytes, 4);
  std::memcpy(&r.category, bytes + 4, 4);
  std::memcpy(&r.rate1, bytes + 8, 8);
  std::memcpy(&r.rate2, bytes + 16, 8);
  return r;
}

bool soundRate(double rate) {
  return !std::isnan(rate) && !std::isinf(rate) && !(rate < 0);
}

payment::RecordFault expectedFault(const Raw& r) {
  if (r.category < 0 || r.category > 7) return payment::RecordFault::Category;
  if (r.index < 0 || r.index > 128) return payment::RecordFault::Index;
  if (!soundRate(r.rate1) || !soundRate(r.rate2)) return payment::RecordFault::Rate;
  return payment::RecordFault::None;
}

bool same(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same(const payment::RateRecord& a, const payment::RateRecord& b) {
  return a.index == b.index && a.category == b.category && same(a.rate1, b.rate1) &&
         same(a.rate2, b.rate2);
}

// Pages kept in memory: what a run commits, by file name.
class MemoryStore : public payment::PageStore {
 public:
  std::map<std::string, std::string> pages;

  std::unique_ptr<payment::PageSink> create(const std::string&, const std::string& name) override {
    return std::make_unique<Sink>(pages, name);
  }

 private:
  class Sink : public payment::PageSink {
   public:
    Sink(std::map<std::string, std::string>& pages, std::string name)
        : pages_(pages), name_(std::move(name)) {}
    void write(std::string_view bytes) override { bytes_ += bytes; }
    void commit() override { pages_[name_] = bytes_; }

   private:
    std::map<std::string, std::string>& pages_;
    std::string name_;
    std::string bytes_;
  };
};

class Messages : public ui::MessageService {
 public:
  std::vector<std::string> shown;
  void showMessage(const std::string& text, const std::string& /*where*/) override {
    shown.push_back(text);
  }
};

// The report-folder dialog answered with "OK" on the folder it opens at, so that every
// input writes the pages (a dialog ended otherwise cancels the run).
class Dialogs : public ui::DialogService {
 public:
  payment::TTSave* save = nullptr;
  void runModal(ui::Form&) override {
    if (save != nullptr) save->OKBtnClick();
  }
};

// One program for the whole run, in a folder of its own that holds cena.dat and a
// template long enough for every value line of the summary.
struct World {
  World() {
    folder = std::filesystem::temp_directory_path() /
             ("ecofee-rates-fuzz-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(folder);
    std::string templ;
    for (int n = 1; n <= 1200; ++n) templ += "line " + std::to_string(n) + "\r\n";
    std::ofstream(folder / "rasch.dat", std::ios::binary) << templ;
    program = std::make_unique<app::Program>((folder / "ecofee").string(), messages, dialogs);
    program->start();
    dialogs.save = &program->tsave;
    program->form4.setPageStore(store);
  }
  ~World() {
    program.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path folder;
  Messages messages;
  Dialogs dialogs;
  MemoryStore store;
  std::unique_ptr<app::Program> program;
};

World& world() {
  static World w;
  return w;
}

// "<td align=right>", blanks, then an optional "-", digits, "." and digits.
bool numberCell(const std::string& line) {
  const std::string head = "<td align=right>";
  if (line.rfind(head, 0) != 0) return true;  // not a number cell
  std::size_t k = line.find_first_not_of(' ', head.size());
  if (k < line.size() && line[k] == '-') ++k;
  const std::size_t digits = line.find_first_not_of("0123456789", k);
  if (digits == k || digits >= line.size() || line[digits] != '.') return false;
  return line.find_first_not_of("0123456789", digits + 1) == std::string::npos;
}

bool isTwin(int index) {
  return index == 59 || index == 106 || index == 43;
}

std::vector<std::string> column0(const ui::StringGrid& grid) {
  std::vector<std::string> names;
  for (int row = 0; row < grid.rowCount(); ++row) {
    if (!grid.cell(0, row).empty()) names.push_back(grid.cell(0, row));
  }
  return names;
}

std::vector<std::string> listed(const std::vector<payment::RateRecord>& records, int from, int to,
                                bool twinsFolded) {
  std::vector<std::string> names;
  for (int c = from; c <= to; ++c) {
    for (const auto& r : records) {
      if (r.category == c && !(twinsFolded && isTwin(r.index))) {
        names.emplace_back(core::SubstanceCatalogue[static_cast<std::size_t>(r.index)]);
      }
    }
  }
  return names;
}

void thePaymentWindow(World& w, const payment::RecordRead& read) {
  app::Program& p = *w.program;
  payment::TForm4& f = p.form4;
  // Every substance emitted, then the window opened from the main window.
  p.totals.Main.fill(1);
  // Runoff only where the file rates something, and at one index besides, which keeps
  // the runoff page as short as the file.
  p.totals.Runoff.fill(0);
  p.totals.Runoff[104] = 1;
  for (const auto& r : read.records) p.totals.Runoff[static_cast<std::size_t>(r.index)] = 1;
  const auto runoffRows =
      static_cast<std::size_t>(std::count(p.totals.Runoff.begin(), p.totals.Runoff.end(), 1.0));
  p.totals.WasteHalf1.fill(1);
  p.totals.WasteHalf2.fill(1);
  w.messages.shown.clear();
  w.store.pages.clear();
  p.app.activate(p.form1.form);
  p.app.show(f.form);

  const std::vector<std::string> damaged = {std::string(payment::texts::kRatesDamaged)};
  check(w.messages.shown == (read.ok() ? std::vector<std::string>{} : damaged),
        "the error box shows exactly when the file is damaged");
  check(f.BitBtn1.enabled() == read.ok(), "\"Расчет платы\" is enabled exactly after a sound load");
  check(column0(f.StringGrid1) == listed(read.records, 0, 0, true), "the air grid");
  check(column0(f.StringGrid2) == listed(read.records, 1, 1, true), "the water grid");
  check(column0(f.StringGrid3) == listed(read.records, 3, 7, true), "the yearly waste grid");
  check(column0(f.StringGrid5) == listed(read.records, 3, 7, false), "the half-year waste grid");
  check(column0(f.StringGrid4).size() == runoffRows, "the runoff grid");

  const ui::Outcome pressed = p.app.perform(ui::Action{ui::ActionKind::Click, &f.BitBtn1});
  check(pressed.accepted == read.ok(), "\"Расчет платы\" runs exactly after a sound load");
  if (!read.ok()) return;
  // Rates far out of scale stop the run on the floating-point error, nothing else does.
  bool stopped = false;
  for (const std::string& m : w.messages.shown) {
    using core::messages::FloatFault;
    stopped = m == core::messages::floatingPoint(FloatFault::Overflow) ||
              m == core::messages::floatingPoint(FloatFault::InvalidOperation);
    check(stopped, "a run over a sound file shows no other message");
  }
  check(f.form.shown() == stopped, "a finished run hides the window");
  check(stopped || w.store.pages.size() == 6, "a finished run writes the six pages");
  for (const auto& row : f.matrix()) {
    for (double cell : row) check(std::isfinite(cell) && cell >= 0, "the summary's fees");
  }
  for (const auto& [name, bytes] : w.store.pages) {
    std::size_t start = 0;
    while (start < bytes.size()) {
      const std::size_t end = bytes.find("\r\n", start);
      check(end != std::string::npos, "every line of a page ends in CR LF");
      check(numberCell(bytes.substr(start, end - start)), "every number cell is a number");
      start = end + 2;
    }
  }
}

void theReader(const std::uint8_t* data, std::size_t size, const payment::RecordRead& read) {
  check(read.status == payment::RecordRead::Status::Ok ||
            read.status == payment::RecordRead::Status::Damaged,
        "a plain file opens and reads");
  check(read.trailingBytes == size % payment::kRecordSize, "the short tail");
  const std::size_t whole = size / payment::kRecordSize;
  std::size_t sound = 0;
  while (sound < whole &&
         expectedFault(raw(data + sound * payment::kRecordSize)) == payment::RecordFault::None) {
    ++sound;
  }
  check(read.records.size() == sound, "the records before the first fault, and only those");
  check(read.ok() == (sound == whole), "a fault is reported");
  if (!read.ok()) {
    check(read.fault == expectedFault(raw(data + sound * payment::kRecordSize)), "the fault named");
  }
  payment::RateTable table;
  for (std::size_t k = 0; k < read.records.size(); ++k) {
    const std::uint8_t* bytes = data + k * payment::kRecordSize;
    const Raw r = raw(bytes);
    const payment::RateRecord& kept = read.records[k];
    check(kept.index == r.index && kept.category == r.category && same(kept.rate1, r.rate1) &&
              same(kept.rate2, r.rate2),
          "a record as it lies in the file");
    check(payment::checkRecord(kept) == payment::RecordFault::None, "a kept record is valid");
    check(payment::encodeRecord(kept) ==
              std::string(reinterpret_cast<const char*>(bytes), payment::kRecordSize),
          "a record written back is the same bytes");
    table.append(kept);
  }
  std::size_t inTable = 0;
  for (int c = 0; c < payment::kCategoryCount; ++c) inTable += table.category(c).size();
  check(inTable == read.records.size(), "the table holds every record");
}

void theTable(std::string_view text, const payment::RecordRead& read) {
  const std::vector<payment::RateRecord> back =
      payment::ratesFromText(payment::ratesToText(read.records));
  check(back.size() == read.records.size(), "the table of the records has every record");
  for (std::size_t k = 0; k < back.size(); ++k) {
    check(same(back[k], read.records[k]), "a record comes back from its table unchanged");
  }
  try {
    for (const auto& r : payment::ratesFromText(text)) {
      check(payment::checkRecord(r) == payment::RecordFault::None, "a record of a table is valid");
    }
  } catch (const payment::RateTextError& error) {
    check(error.line() >= 1, "a refused table names its line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  World& w = world();
  const std::filesystem::path file = w.folder / std::string(payment::texts::kRateFile);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    check(static_cast<bool>(out.flush()), "the fuzzer's rate file is written");
  }
  const payment::RecordRead read = payment::readRecords(file.string());
  theReader(data, size, read);
  theTable(std::string_view(reinterpret_cast<const char*>(data), size), read);
  thePaymentWindow(w, read);
  return 0;
}
