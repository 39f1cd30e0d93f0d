#pragma once
// Pages go to the file system, but the chosen page fails at a chosen step: when it is
// created, at its n-th write, or when it is put in place. Meanwhile the store counts the
// writes of every page, so that a test can aim at a page's last write.

#include <map>
#include <memory>
#include <string>

#include "core/Errors.h"
#include "payment/PageStore.h"

namespace payment_test {

class FailingStore : public payment::PageStore {
 public:
  static constexpr int kCommit = 0;   // when the page is put in place
  static constexpr int kCreate = -1;  // the page cannot be created
  static constexpr const char* kReason = "запись прервана";

  // failingWrite: the n-th write of `page` fails (from 1), or kCommit, or kCreate. An
  // empty page name fails nothing and only counts.
  FailingStore(std::string page, int failingWrite) : page_(std::move(page)), at_(failingWrite) {}

  std::unique_ptr<payment::PageSink> create(const std::string& folder,
                                            const std::string& name) override {
    if (name == page_ && at_ == kCreate) return nullptr;
    auto sink = files_.create(folder, name);
    if (sink == nullptr) return sink;
    return std::make_unique<Sink>(std::move(sink), writes[name], name == page_ ? at_ : kNever);
  }

  void finish() override { files_.finish(); }

  std::map<std::string, int> writes;  // by page, over every page created so far

 private:
  static constexpr int kNever = -2;

  class Sink : public payment::PageSink {
   public:
    Sink(std::unique_ptr<payment::PageSink> real, int& writes, int at)
        : real_(std::move(real)), writes_(writes), at_(at) {
      writes_ = 0;
    }
    void write(std::string_view bytes) override {
      if (++writes_ == at_) throw core::IoError(kReason);
      real_->write(bytes);
    }
    void commit() override {
      if (at_ == kCommit) throw core::IoError(kReason);
      real_->commit();
    }

   private:
    std::unique_ptr<payment::PageSink> real_;
    int& writes_;
    int at_;
  };

  payment::FilePageStore files_;
  std::string page_;
  int at_;
};

}  // namespace payment_test
