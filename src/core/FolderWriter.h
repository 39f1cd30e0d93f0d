#pragma once
// A folder that one run writes its files into (the six report pages of "Расчет платы",
// or the one file of a save), for core::AtomicFile: the folder opened once and every file
// made, renamed and synced relative to its descriptor; the temporaries named from one
// random number drawn for the run; the folder read once for what killed writes left.
// A page then costs its own file's calls alone, not a look-up of the folder's path, a
// read of the whole folder and a random number each.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace core {

class FolderWriter {
 public:
  // Nothing is opened before the first file.
  explicit FolderWriter(std::filesystem::path folder);
  ~FolderWriter();
  FolderWriter(const FolderWriter&) = delete;
  FolderWriter& operator=(const FolderWriter&) = delete;

  // The folder opened and read, once; false with errno telling why.
  bool open();

  // The folder as given, without a trailing separator.
  const std::filesystem::path& path() const { return path_; }
  int descriptor() const { return fd_; }
  // The folder may be read, and so synced: a folder the user may write into but not
  // list is written into all the same, with neither.
  bool readable() const { return readable_; }

  // A file made here is given this owner and group by the system: the process's own, or
  // the folder's group where the folder passes its group on.
  bool makesOwned(uid_t owner, gid_t group) const {
    return known_ && owner == owner_ && group == group_;
  }

  // The temporaries (and their scratch folders) of the file `name` that the folder held
  // when the run opened it and that no writer holds now: what killed writes left.
  void removeStale(const std::string& name);
  // A temporary of the file `name` made, exclusive, with `mode` as the umask leaves it:
  // its descriptor and its name in the folder, or -1 with errno telling why.
  int makeTemporary(const std::string& name, mode_t mode, std::string& temporary);

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool readable_ = false;
  bool known_ = false;  // the owner and group of a new file
  uid_t owner_ = 0;
  gid_t group_ = 0;
  std::uint32_t next_ = 0;         // the number in the next temporary's name
  std::vector<std::string> left_;  // the folder's temporaries when the run opened it
};

// How the names of the temporary files for a target begin, beside it:
// ".ecofee-save-HASH-", HASH a short hash of the target's name, so that a name at the
// system's limit still leaves room for its temporary's.
std::string temporaryPrefix(const std::filesystem::path& target);

// The temporaries (and their scratch folders) of the target that no writer holds: what
// killed writes left.
void removeStaleTemporaries(const std::filesystem::path& target);

// The scratch folder beside a temporary, for a library's own files.
std::string scratchName(const std::string& temporary);

}  // namespace core
