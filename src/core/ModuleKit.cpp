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

namespace {

// sum + part, cell by cell in the checked extended type: an overflow stops the entry
// before anything of it is counted.
SubstanceVector checkedSum(const SubstanceVector& sum, const SubstanceVector& part) {
  SubstanceVector result{};
  for (std::size_t i = 0; i < SUBSTANCE_COUNT; ++i) result[i] = (Ext(sum[i]) + part[i]).toDouble();
  return result;
}

}  // namespace

void AddedEntries::add(const SubstanceVector& current, std::initializer_list<std::string> lines) {
  const SubstanceVector added = checkedSum(Added, current);
  log(lines);
  Added = added;
}

void AddedEntries::add(const SubstanceVector& current, const SubstanceVector& half1,
                       const SubstanceVector& half2, std::initializer_list<std::string> lines) {
  const SubstanceVector added = checkedSum(Added, current);
  const SubstanceVector added1 = checkedSum(AddedHalf1, half1);
  const SubstanceVector added2 = checkedSum(AddedHalf2, half2);
  log(lines);
  Added = added;
  AddedHalf1 = added1;
  AddedHalf2 = added2;
}

void AddedEntries::describe(FieldSink& out) const {
  out.integer("AddedCount", count_);
  out.vector("Added", Added);
  out.vector("AddedHalf1", AddedHalf1);
  out.vector("AddedHalf2", AddedHalf2);
}

double readAmount(const ui::Edit& edit) {
  try {
    return parseNumber(edit.text());
  } catch (ConversionError& error) {
    error.setPlace(ui::Place{.control = &edit});
    throw;
  }
}

}  // namespace core
