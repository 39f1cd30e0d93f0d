// ecofee-rates: turns the rate file cena.dat into its table of text and back, so that
// whoever maintains the rates edits text, not bytes. Both directions judge the records
// as the program does.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "core/CommandLine.h"
#include "payment/RateText.h"
#include "payment/Texts.h"

namespace {

constexpr std::string_view kUsage =
    "использование:\n"
    "  ecofee-rates table CENA.DAT [ТАБЛИЦА]  таблица ставок из cena.dat (без ТАБЛИЦЫ - на "
    "вывод);\n"
    "                                         вещества воздуха и воды без ставки - строками #\n"
    "  ecofee-rates build ТАБЛИЦА CENA.DAT    cena.dat из таблицы ставок (строки # пропускаются)\n"
    "  ecofee-rates substances [CENA.DAT]     129 веществ каталога: номер, вид, название и есть "
    "ли\n"
    "                                         ставка (без CENA.DAT - cena.dat рядом с "
    "ecofee-rates)\n"
    "  ecofee-rates --help | --version\n";

// Status 2 marks a wrong command line, apart from 1 for work that failed.
int usage() {
  std::cerr << kUsage;
  return 2;
}

// Binary mode keeps the line ends as they are. An empty file sets the fail bit on all, not on in,
// so it still counts as read and gives an empty text.
bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return !in.bad();
}

// Written beside the target and renamed over it, so a failure leaves the old file.
bool writeFile(const std::string& path, const std::string& bytes) {
  // In the target's own folder, so the rename stays within one file system. A leftover file of
  // this name is overwritten.
  const std::string temporary = path + ".tmp";
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Output is buffered, so a full disk may show only at the flush; without this check a cut file
    // could replace the good one.
    if (!(out << bytes) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

// The records of the rate file, or a message on standard error and nothing.
std::optional<std::vector<payment::RateRecord>> readRates(const std::string& ratePath) {
  const payment::RecordRead read = payment::readRecords(ratePath);
  using Status = payment::RecordRead::Status;
  switch (read.status) {
    case Status::CannotOpen:
      std::cerr << ratePath << ": файл не открывается\n";
      return std::nullopt;
    case Status::ReadError:
      std::cerr << ratePath << ": ошибка чтения\n";
      return std::nullopt;
    case Status::Damaged: {
      // The records read before the damaged one are kept, so their number is its index from zero.
      // With n = 2 the message names record 3 and bytes 2 * kRecordSize to 3 * kRecordSize - 1.
      const std::size_t n = read.records.size();
      std::cerr << ratePath << ": запись " << n + 1 << " (байты " << n * payment::kRecordSize << "-"
                << (n + 1) * payment::kRecordSize - 1 << "): " << payment::faultText(read.fault)
                << '\n';
      return std::nullopt;
    }
    case Status::Ok:
      break;
  }
  // Only a warning: the whole records before the short tail are still returned.
  if (read.trailingBytes != 0) {
    std::cerr << ratePath << ": последние " << read.trailingBytes
              << " байт короче записи и не читаются\n";
  }
  return read.records;
}

int print(const std::string& text) {
  std::cout << text;
  // Flushed here so that a failed write to standard output gives status 1 instead of being lost at
  // exit.
  return std::cout.flush() ? 0 : 1;
}

// An empty tablePath means standard output. An unreadable or damaged rate file returns 1 before
// the table is touched.
int table(const std::string& ratePath, const std::string& tablePath) {
  const auto records = readRates(ratePath);
  if (!records) return 1;
  const std::string text = payment::ratesToText(*records) + payment::unratedLines(*records);
  if (tablePath.empty()) return print(text);
  if (!writeFile(tablePath, text)) {
    std::cerr << tablePath << ": не удалось записать\n";
    return 1;
  }
  return 0;
}

// The whole table is parsed and encoded in memory before anything is written, so a mistake in it
// leaves the existing rate file as it was.
int build(const std::string& tablePath, const std::string& ratePath) {
  std::string text;
  if (!readText(tablePath, text)) {
    std::cerr << tablePath << ": файл не открывается\n";
    return 1;
  }
  std::vector<payment::RateRecord> records;
  try {
    records = payment::ratesFromText(text);
  } catch (const payment::RateTextError& error) {
    // Printed as file:line: text, with the line number carried by the exception.
    std::cerr << tablePath << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  }
  std::string bytes;
  // Records are joined in the order of the table, with nothing between them.
  for (const auto& r : records) bytes += payment::encodeRecord(r);
  if (!writeFile(ratePath, bytes)) {
    std::cerr << ratePath << ": не удалось записать\n";
    return 1;
  }
  return 0;
}

// Takes the same path through readRates as table does, so a damaged rate file gives no partial
// list.
int substances(const std::string& ratePath) {
  const auto records = readRates(ratePath);
  if (!records) return 1;
  return print(payment::substanceList(*records));
}

// The rate file beside the tool, as the programs read theirs from their own folder.
std::string rateFileBeside(const char* argv0) {
  std::error_code error;
  // On Linux this link names the running executable even when it was started through PATH or a
  // symbolic link. Where it cannot be read, argv0 is resolved against the current folder instead.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return (self.parent_path() / std::string(payment::texts::kRateFile)).string();
}

}  // namespace

int main(int argc, char** argv) {
  // A value here is the exit status of an answered --help or --version; an empty one lets the
  // commands below be tried.
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee-rates", kUsage, std::cout)) {
    return *answered;
  }
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The number of arguments is tested before args[0] and args[1] are read. A known command with a
  // wrong count falls through to usage.
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "table") {
    return table(args[1], args.size() == 3 ? args[2] : "");
  }
  if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
  if (!args.empty() && args.size() <= 2 && args[0] == "substances") {
    // argv[0] is used rather than args, which starts after the program's name.
    return substances(args.size() == 2 ? args[1] : rateFileBeside(argv[0]));
  }
  return usage();
}
