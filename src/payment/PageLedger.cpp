/*
 * Puts a sink of its own around each sink the inner store gives, so that a file name enters the
 * written set only once the inner commit has returned.
 */
#include "payment/PageLedger.h"

namespace payment {

namespace {

// Counts the page as written once the store below has put it in place.
class LedgerSink : public PageSink {
 public:
  LedgerSink(std::unique_ptr<PageSink> sink, std::set<std::string>& written, std::string name)
      : sink_(std::move(sink)), written_(written), name_(std::move(name)) {}
  void write(std::string_view bytes) override { sink_->write(bytes); }
  void commit() override {
    // If this throws, the insert is skipped and the name stays out of the set.
    sink_->commit();
    written_.insert(name_);
  }

 private:
  std::unique_ptr<PageSink> sink_;
  // Belongs to the ledger, which therefore has to outlive its sinks.
  std::set<std::string>& written_;
  std::string name_;
};

}  // namespace

std::unique_ptr<PageSink> PageLedger::create(const std::string& folder,
                                             const std::string& fileName) {
  written_.erase(fileName);
  std::unique_ptr<PageSink> sink = store_->create(folder, fileName);
  if (sink == nullptr) return sink;
  return std::make_unique<LedgerSink>(std::move(sink), written_, fileName);
}

}  // namespace payment
