#pragma once
// The "drives" of the report-folder dialog on Linux: the file system root, the home
// folder and the mounted volumes that the user can reach.

#include <string>
#include <string_view>
#include <vector>

namespace payment {

// From the text of a mount table (the format of /proc/self/mounts): "/" first, then
// `home`, then every mount point of a real volume that `reachable` accepts, each once,
// in the order of the table. Pseudo file systems and the system's own folders are left out.
template <class Reachable>
std::vector<std::string> drivesFrom(std::string_view mountTable, const std::string& home,
                                    Reachable reachable);

// The drives of this system, read from its mount table.
std::vector<std::string> systemDrives();

// The entry of `drives` that holds `folder` (the longest one that is a prefix), or -1.
int driveOf(const std::vector<std::string>& drives, const std::string& folder);

namespace detail {

std::vector<std::string> mountPoints(std::string_view mountTable);

template <class Reachable>
std::vector<std::string> drives(const std::vector<std::string>& mountPoints,
                                const std::string& home, Reachable reachable) {
  std::vector<std::string> out{"/"};
  auto add = [&out, &reachable](const std::string& folder) {
    if (folder.empty() || !reachable(folder)) return;
    for (const auto& d : out) {
      if (d == folder) return;
    }
    out.push_back(folder);
  };
  add(home);
  for (const auto& point : mountPoints) add(point);
  return out;
}

}  // namespace detail

template <class Reachable>
std::vector<std::string> drivesFrom(std::string_view mountTable, const std::string& home,
                                    Reachable reachable) {
  return detail::drives(detail::mountPoints(mountTable), home, reachable);
}

}  // namespace payment
