#pragma once
// Where a memo reads its lines from. The control layer is the ground the other layers
// stand on and sees none of them: a log whose lines are kept by a model above it (the
// added entries of a group) reads them through this, so that they are held once, by the
// model; a memo of its own text keeps its lines itself.

#include <cstddef>
#include <string>

namespace ui {

class LineSource {
 public:
  virtual std::size_t lineCount() const = 0;
  // Line i, from 0 (i < lineCount()).
  virtual std::string line(std::size_t i) const = 0;
  // The entries the lines are grouped into (0: none), and the first line of entry k (from
  // 1); an entry runs to the next one's first line or to the end.
  virtual int entryCount() const = 0;
  virtual std::size_t entryStart(int k) const = 0;

 protected:
  ~LineSource() = default;
};

}  // namespace ui
