#pragma once
// The PDF writer's output: a QIODevice over core::AtomicFile, so that QPdfWriter writes
// the temporary beside the target and a failed or short write is seen. Qt's PDF engine
// does not look at what its writes return; the device remembers the first failure, and
// the caller reads it once the painter has ended, before the file is put in place.

#include <QIODevice>

#include "core/AtomicFile.h"

namespace print {

class PdfDevice : public QIODevice {
 public:
  explicit PdfDevice(core::AtomicFile& file) : file_(file) {}

  // A write failed: nothing more is taken, and the file's reason tells why.
  bool failed() const { return failed_; }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  core::AtomicFile& file_;
  bool failed_ = false;
};

}  // namespace print
