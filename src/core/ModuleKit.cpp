#include "core/ModuleKit.h"

#include "core/Number.h"

namespace core {

void AddedEntries::reset() {
  count_ = 0;
  zero(Added);
  zero(AddedHalf1);
  zero(AddedHalf2);
  log_.clear();
  log_.add(std::string(kLogTitle));
  log_.setVisible(false);
}

void AddedEntries::log(std::initializer_list<std::string> lines) {
  ++count_;  // 8-bit: the 256th entry is logged as 0
  log_.setVisible(true);
  log_.add("==============" + std::to_string(count_) + "==============");
  for (const auto& line : lines) log_.add(line);
}

void AddedEntries::add(const SubstanceVector& current, std::initializer_list<std::string> lines) {
  log(lines);
  addInto(Added, current);
}

void AddedEntries::add(const SubstanceVector& current, const SubstanceVector& half1,
                       const SubstanceVector& half2, std::initializer_list<std::string> lines) {
  log(lines);
  addInto(Added, current);
  addInto(AddedHalf1, half1);
  addInto(AddedHalf2, half2);
}

void AddedEntries::describe(FieldSink& out) const {
  out.integer("AddedCount", count_);
  out.vector("Added", Added);
  out.vector("AddedHalf1", AddedHalf1);
  out.vector("AddedHalf2", AddedHalf2);
}

double readAmount(const ui::Edit& edit) {
  return parseNumber(edit.text());
}

}  // namespace core
