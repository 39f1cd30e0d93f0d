#pragma once
// A page store that keeps account of the pages it puts in place, in front of the store
// that really writes them: after a run it tells which pages were written.

#include <set>
#include <string>

#include "payment/PageStore.h"

namespace payment {

class PageLedger : public PageStore {
 public:
  explicit PageLedger(PageStore& store) : store_(&store) {}
  void setStore(PageStore& store) { store_ = &store; }

  // A new run: no page written yet.
  void start() { written_.clear(); }
  // Put in place since the run started.
  bool written(const std::string& fileName) const { return written_.contains(fileName); }

  std::unique_ptr<PageSink> create(const std::string& folder, const std::string& fileName) override;
  void finish() override { store_->finish(); }

 private:
  PageStore* store_;
  std::set<std::string> written_;
};

}  // namespace payment
