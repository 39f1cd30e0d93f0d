#pragma once
// Where report pages go. A page is written into a temporary file of the report folder
// and renamed over the old page only when it is complete, so a run that stops leaves
// no half-written page: the previous page of that name stays as it was.

#include <memory>
#include <string>
#include <string_view>

#include "core/AtomicFile.h"

namespace payment {

// One page being written.
class PageSink {
 public:
  virtual ~PageSink() = default;  // without commit: the page is dropped, the old one stays
  // Appends bytes; a failure is core::IoError.
  virtual void write(std::string_view bytes) = 0;
  // Flushes and puts the page in place of the old one; a failure is core::IoError.
  virtual void commit() = 0;
};

class PageStore {
 public:
  virtual ~PageStore() = default;
  // A new page `fileName` in `folder` (which ends in "/"); nullptr if it cannot be created.
  virtual std::unique_ptr<PageSink> create(const std::string& folder,
                                           const std::string& fileName) = 0;
  // The run's pages are all written: what the store keeps for them is let go.
  virtual void finish() {}
};

// Pages as files of the file system, each written as core::AtomicFile writes; steps: the
// system's write and sync, or a test's. The pages of one run share their folder's
// core::FolderWriter, held until finish() (or a page of another folder).
class FilePageStore : public PageStore {
 public:
  explicit FilePageStore(core::FileSteps steps = {}) : steps_(steps) {}
  std::unique_ptr<PageSink> create(const std::string& folder, const std::string& fileName) override;
  void finish() override { folder_.reset(); }

 private:
  core::FileSteps steps_;
  std::shared_ptr<core::FolderWriter> folder_;
  std::string folderName_;  // as the run gave it
};

}  // namespace payment
