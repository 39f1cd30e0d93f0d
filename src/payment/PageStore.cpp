#include "payment/PageStore.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"

namespace payment {

namespace {

class FileSink : public PageSink {
 public:
  FileSink(std::unique_ptr<core::AtomicFile> file, std::string final)
      : file_(std::move(file)), final_(std::move(final)) {}

  // Lines are gathered by the writer and go to the disk in its large pieces: a system
  // call per line would cost more than composing the page.
  void write(std::string_view bytes) override {
    if (!file_->write(bytes)) fail();
  }

  void commit() override {
    if (!file_->commit()) fail();
  }

 private:
  // A page that cannot be finished is dropped at once: its temporary file goes with the
  // failure, not whenever the sink is let go.
  [[noreturn]] void fail() { throw core::IoError(final_ + " (" + file_->reason() + ")"); }

  std::unique_ptr<core::AtomicFile> file_;
  std::string final_;
};

}  // namespace

std::unique_ptr<PageSink> FilePageStore::create(const std::string& folder,
                                                const std::string& fileName) {
  // A page is the program's own file in the report folder: a symbolic link of its name
  // is replaced by the page, never followed to write over what it leads to.
  if (folder_ == nullptr || folderName_ != folder) {
    folder_ = std::make_shared<core::FolderWriter>(folder);
    folderName_ = folder;
  }
  auto file = std::make_unique<core::AtomicFile>(folder_, fileName, steps_, core::Links::Replace);
  if (!file->open()) return nullptr;
  return std::make_unique<FileSink>(std::move(file), folder + fileName);
}

}  // namespace payment
