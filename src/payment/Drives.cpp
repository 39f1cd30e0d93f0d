#include "payment/Drives.h"

#include <mntent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace payment {

namespace {

// File systems that hold no user's files.
constexpr auto kPseudo = std::to_array<std::string_view>({
    "proc",       "sysfs",    "devtmpfs",    "devpts",  "tmpfs",     "cgroup",      "cgroup2",
    "securityfs", "pstore",   "bpf",         "debugfs", "tracefs",   "mqueue",      "hugetlbfs",
    "configfs",   "fusectl",  "binfmt_misc", "autofs",  "nsfs",      "ramfs",       "rpc_pipefs",
    "efivarfs",   "squashfs", "overlay",     "nfsd",    "selinuxfs", "fuse.portal",
});

// Folders of the system itself, and everything below them.
constexpr auto kSystem =
    std::to_array<std::string_view>({"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/etc"});

bool below(std::string_view folder, std::string_view top) {
  return folder == top || (folder.size() > top.size() && folder.substr(0, top.size()) == top &&
                           folder[top.size()] == '/');
}

bool reachableFolder(const std::string& folder) {
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
         ::access(folder.c_str(), R_OK | X_OK) == 0;
}

// The user's home as the session gives it, as the report folder's start does; the user
// database only where the session names none (asking it costs a look for a name service).
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
    return user->pw_dir;
  }
  return "";
}

// The mount points of a mount table being read, in its order. getmntent undoes the
// table's escapes (a blank in a volume's name is written \040).
std::vector<std::string> mountPoints(std::FILE* table) {
  std::vector<std::string> out;
  mntent entry{};
  std::array<char, 4096> line{};
  while (::getmntent_r(table, &entry, line.data(), static_cast<int>(line.size())) != nullptr) {
    const std::string_view type = entry.mnt_type;
    const std::string folder = entry.mnt_dir;
    bool pseudo = false;
    for (std::string_view p : kPseudo) pseudo = pseudo || type == p;
    if (pseudo || folder.empty() || folder[0] != '/' || folder == "/") continue;
    bool system = false;
    for (std::string_view s : kSystem) system = system || below(folder, s);
    // Volumes mounted for the user under /run/media stay.
    if (system && !below(folder, "/run/media")) continue;
    out.push_back(folder);
  }
  return out;
}

}  // namespace

namespace detail {

std::vector<std::string> mountPoints(std::string_view table) {
  if (table.empty()) return {};
  std::string text(table);  // fmemopen reads from a buffer of its own
  std::FILE* file = ::fmemopen(text.data(), text.size(), "r");
  if (file == nullptr) return {};
  std::vector<std::string> out = payment::mountPoints(file);
  std::fclose(file);
  return out;
}

}  // namespace detail

std::vector<std::string> systemDrives() {
  std::vector<std::string> points;
  if (std::FILE* table = ::setmntent("/proc/self/mounts", "r"); table != nullptr) {
    points = mountPoints(table);
    ::endmntent(table);
  }
  return detail::drives(points, homeFolder(), reachableFolder);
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
