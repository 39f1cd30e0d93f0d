/*
 * Collects what the program tells about itself and turns it into text lines. aboutProgram does the
 * disk work, reading the rate file and its time of change into AboutFacts; aboutLines only formats
 * those facts, so it needs them filled first. An empty time and the read flag are what it chooses
 * the rate file's line by.
 */
#include "app/About.h"

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "ecofee/Version.h"
#include "payment/RateFile.h"
#include "payment/Texts.h"

namespace app {

namespace {

std::string localTime(const std::filesystem::path& file) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  // The error_code overload reports a missing file here instead of throwing, and the empty string
  // stands for that in AboutFacts.
  if (error) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) return {};
  std::array<char, 32> text{};
  // Day, month, four-digit year, hour and minute take 16 characters plus the terminator, so 32 are
  // enough.
  const std::size_t length = std::strftime(text.data(), text.size(), "%d.%m.%Y %H:%M", &parts);
  return std::string(text.data(), length);
}

}  // namespace

AboutFacts aboutProgram(const std::string& programFolder) {
  AboutFacts facts;
  facts.name = "ecofee";
  facts.version = std::string(ecofee::kVersion);
  facts.licence = "GPL-3.0-or-later";
  const std::filesystem::path folder(programFolder);
  facts.folder = programFolder;
  const std::filesystem::path rates = folder / std::string(payment::texts::kRateFile);
  facts.rateFile = rates.string();
  const payment::RecordRead read = payment::readRecords(facts.rateFile);
  facts.rateFileRead = read.ok();
  facts.records = read.records.size();
  // Taken apart from the read result, so a file that exists but fails to parse still shows its
  // time.
  facts.modified = localTime(rates);
  return facts;
}

std::vector<std::string> aboutLines(const AboutFacts& f) {
  std::vector<std::string> lines = {
      f.name + " " + f.version,
      "Расчет количества вредных веществ от предприятия и платы за загрязнение окружающей "
      "природной среды",
      "Лицензия: " + f.licence,
      "Папка программы: " + f.folder,
  };
  // Tested before the read flag, which is also false for a missing file.
  if (f.modified.empty()) {
    lines.push_back("Файл ставок: " + f.rateFile + " — нет файла");
  } else if (!f.rateFileRead) {
    lines.push_back("Файл ставок: " + f.rateFile + " — не читается, изменен " + f.modified);
  } else {
    lines.push_back("Файл ставок: " + f.rateFile + " — записей: " + std::to_string(f.records) +
                    ", изменен " + f.modified);
  }
  return lines;
}

}  // namespace app
