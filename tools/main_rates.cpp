// ecofee-rates: turns the rate file cena.dat into its table of text and back, so that
// whoever maintains the rates edits text, not bytes. Both directions judge the records
// as the program does.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/CommandLine.h"
#include "payment/RateText.h"

namespace {

constexpr std::string_view kUsage =
    "использование:\n"
    "  ecofee-rates table CENA.DAT [ТАБЛИЦА]  таблица ставок из cena.dat (без ТАБЛИЦЫ - на вывод)\n"
    "  ecofee-rates build ТАБЛИЦА CENA.DAT    cena.dat из таблицы ставок\n"
    "  ecofee-rates --help | --version\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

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
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << bytes) || !out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

int table(const std::string& ratePath, const std::string& tablePath) {
  const payment::RecordRead read = payment::readRecords(ratePath);
  using Status = payment::RecordRead::Status;
  switch (read.status) {
    case Status::CannotOpen:
      std::cerr << ratePath << ": файл не открывается\n";
      return 1;
    case Status::ReadError:
      std::cerr << ratePath << ": ошибка чтения\n";
      return 1;
    case Status::Damaged: {
      const std::size_t n = read.records.size();
      std::cerr << ratePath << ": запись " << n + 1 << " (байты " << n * payment::kRecordSize << "-"
                << (n + 1) * payment::kRecordSize - 1 << "): " << payment::faultText(read.fault)
                << '\n';
      return 1;
    }
    case Status::Ok:
      break;
  }
  if (read.trailingBytes != 0) {
    std::cerr << ratePath << ": последние " << read.trailingBytes
              << " байт короче записи и не читаются\n";
  }
  const std::string text = payment::ratesToText(read.records);
  if (tablePath.empty()) {
    std::cout << text;
    return std::cout.flush() ? 0 : 1;
  }
  if (!writeFile(tablePath, text)) {
    std::cerr << tablePath << ": не удалось записать\n";
    return 1;
  }
  return 0;
}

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
    std::cerr << tablePath << ':' << error.line() << ": " << error.what() << '\n';
    return 1;
  }
  std::string bytes;
  for (const auto& r : records) bytes += payment::encodeRecord(r);
  if (!writeFile(ratePath, bytes)) {
    std::cerr << ratePath << ": не удалось записать\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered =
          core::answerHelpOrVersion({argv + 1, argv + argc}, "ecofee-rates", kUsage, std::cout)) {
    return *answered;
  }
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 2 && args.size() <= 3 && args[0] == "table") {
    return table(args[1], args.size() == 3 ? args[2] : "");
  }
  if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
  return usage();
}
