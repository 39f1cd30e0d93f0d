#pragma once
// A file's modification time set to a moment of local time, for texts that show it.

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <filesystem>

namespace test_support {

// Returns whether the time could be set.
inline bool setLocalTime(const std::filesystem::path& file, int year, int month, int day, int hour,
                         int minute) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  const timespec times[2] = {{when, 0}, {when, 0}};
  return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

}  // namespace test_support
