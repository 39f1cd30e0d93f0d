/*
 * Passes bytes to the atomic file until one write fails, then refuses the rest.
 */
#include "print/PdfDevice.h"

namespace print {

qint64 PdfDevice::writeData(const char* data, qint64 size) {
  if (failed_) return -1;
  if (!file_.write({data, static_cast<std::size_t>(size)})) {
    failed_ = true;
    return -1;
  }
  return size;
}

}  // namespace print
