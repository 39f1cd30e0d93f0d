#pragma once
// Pages gathered in memory while they are written and put in place with one write each,
// then flushed and renamed as the program's own pages are: what the six pages would cost
// without a system call per line.

#include <memory>
#include <string>

#include "payment/PageStore.h"

namespace bench {

class BufferedPageStore : public payment::PageStore {
 public:
  std::unique_ptr<payment::PageSink> create(const std::string& folder,
                                            const std::string& fileName) override;
};

}  // namespace bench
