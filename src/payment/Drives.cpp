#include "payment/Drives.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>

namespace payment {

namespace {

// File systems that hold no user's files.
constexpr std::array<std::string_view, 27> kPseudo = {
    "proc",       "sysfs",    "devtmpfs",    "devpts",  "tmpfs",     "cgroup",      "cgroup2",
    "securityfs", "pstore",   "bpf",         "debugfs", "tracefs",   "mqueue",      "hugetlbfs",
    "configfs",   "fusectl",  "binfmt_misc", "autofs",  "nsfs",      "ramfs",       "rpc_pipefs",
    "efivarfs",   "squashfs", "overlay",     "nfsd",    "selinuxfs", "fuse.portal",
};

// Folders of the system itself, and everything below them.
constexpr std::array<std::string_view, 7> kSystem = {"/proc", "/sys",  "/dev", "/run",
                                                     "/boot", "/snap", "/etc"};

bool below(std::string_view folder, std::string_view top) {
  return folder == top || (folder.size() > top.size() && folder.substr(0, top.size()) == top &&
                           folder[top.size()] == '/');
}

// The mount table writes blanks, tabs, newlines and backslashes as \ooo.
std::string unescape(std::string_view field) {
  std::string out;
  for (std::size_t k = 0; k < field.size(); ++k) {
    if (field[k] == '\\' && k + 3 < field.size() && field[k + 1] >= '0' && field[k + 1] <= '3' &&
        field[k + 2] >= '0' && field[k + 2] <= '7' && field[k + 3] >= '0' && field[k + 3] <= '7') {
      out += static_cast<char>((field[k + 1] - '0') * 64 + (field[k + 2] - '0') * 8 +
                               (field[k + 3] - '0'));
      k += 3;
    } else {
      out += field[k];
    }
  }
  return out;
}

bool reachableFolder(const std::string& folder) {
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(folder.c_str(), R_OK | X_OK) == 0;
}

std::string homeFolder() {
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return "";
}

}  // namespace

namespace detail {

std::vector<std::string> mountPoints(std::string_view table) {
  std::vector<std::string> out;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string device;
    std::string point;
    std::string type;
    if (!(words >> device >> point >> type)) continue;
    bool pseudo = false;
    for (std::string_view p : kPseudo) pseudo = pseudo || type == p;
    const std::string folder = unescape(point);
    if (pseudo || folder.empty() || folder[0] != '/' || folder == "/") continue;
    bool system = false;
    for (std::string_view s : kSystem) system = system || below(folder, s);
    // Volumes mounted for the user under /run/media stay.
    if (system && !below(folder, "/run/media")) continue;
    out.push_back(folder);
  }
  return out;
}

}  // namespace detail

std::vector<std::string> systemDrives() {
  std::ifstream in("/proc/self/mounts");
  std::stringstream table;
  table << in.rdbuf();
  return drivesFrom(table.str(), homeFolder(), reachableFolder);
}

int driveOf(const std::vector<std::string>& drives, const std::string& folder) {
  int best = -1;
  std::size_t length = 0;
  for (std::size_t k = 0; k < drives.size(); ++k) {
    const std::string& d = drives[k];
    const bool holds = d == "/" ? !folder.empty() && folder[0] == '/' : below(folder, d);
    if (holds && (best < 0 || d.size() > length)) {
      best = static_cast<int>(k);
      length = d.size();
    }
  }
  return best;
}

}  // namespace payment
