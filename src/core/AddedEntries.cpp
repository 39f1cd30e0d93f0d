/*
 * Keeps the running sums, the selection and the log's line index in step with an ordered list of
 * entries. Adding at the end extends the sums and the index directly; a removal or a replacement
 * sums again from the nearest stored partial sums, then rebuilds the index from that entry on.
 * While an entry is being changed it stays in its slot and in the partial sums, and only the
 * current sums leave it out.
 */
#include "core/AddedEntries.h"

#include <algorithm>

namespace core {

namespace {

// The rule with the entry's number, then its note after a blank.
std::string header(std::size_t number, std::string_view note) {
  constexpr std::string_view kRule = "==============";
  std::string line;
  // Room for both rules, at most three digits and the blank before the note.
  line.reserve(2 * kRule.size() + 4 + note.size());
  // 8-bit, as the count: the 256th entry is logged as 0
  line.append(kRule).append(std::to_string(static_cast<std::uint8_t>(number))).append(kRule);
  if (!note.empty()) line.append(" ").append(note);
  return line;
}

}  // namespace

void AddedEntries::clear() {
  slots_.clear();
  marks_.clear();
  starts_.clear();
  lineCount_ = 1;
  sums_ = Sums{};
  selected_ = 0;
  changing_ = 0;
}

void AddedEntries::sumInto(Sums& sums, const Record& entry) {
  entry.amounts.addInto(sums.added);
  if (!entry.halfYear) return;
  entry.half1.addInto(sums.half1);
  entry.half2.addInto(sums.half2);
}

AddedEntries::Sums AddedEntries::sumsWithout(int left, const Record* instead, Marks* marks) const {
  // The entries before `left` are as they were: the sums start at the last mark among them.
  const std::size_t before = left > 0 ? static_cast<std::size_t>(left - 1) : slots_.size();
  // With left = 130 and two marks, 129 / 64 gives 2, so the sums start from the first 128 entries
  // and the loop begins at entry 129.
  const std::size_t from = std::min(marks_.size(), before / kMarkEvery);
  Sums sums = from > 0 ? marks_[from - 1] : Sums{};
  if (marks != nullptr) *marks = Marks{.kept = from, .after = {}};
  std::size_t counted = from * kMarkEvery;
  for (std::size_t i = counted; i < slots_.size(); ++i) {
    const Record* r = slots_[i].record.get();
    if (static_cast<int>(i) + 1 == left) {
      if (instead == nullptr) continue;
      r = instead;
    }
    sumInto(sums, *r);
    // A left-out entry is not counted, so later marks fall on the new positions: without entry
    // 130, the third mark comes after old entry 193.
    if (++counted % kMarkEvery == 0 && marks != nullptr) marks->after.push_back(sums);
  }
  return sums;
}

void AddedEntries::remark(Marks marks) {
  marks_.resize(marks.kept);
  marks_.insert(marks_.end(), std::make_move_iterator(marks.after.begin()),
                std::make_move_iterator(marks.after.end()));
}

void AddedEntries::restart(int k) {
  starts_.resize(static_cast<std::size_t>(k - 1));
  std::size_t line =
      k > 1 ? starts_.back() + 1 + slots_[starts_.size() - 1].record->lines.size() : 1;
  for (std::size_t i = starts_.size(); i < slots_.size(); ++i) {
    starts_.push_back(line);
    line += 1 + slots_[i].record->lines.size();
  }
  lineCount_ = line;
}

void AddedEntries::add(std::shared_ptr<const Record> entry) {
  if (changing_ != 0) {
    // The changed entry in its place, the sums added again from zero in order.
    Marks marks;
    // Summed before the slot is touched, while the entry pointer is still held here.
    const Sums sums = sumsWithout(changing_, entry.get(), &marks);
    slots_[static_cast<std::size_t>(changing_ - 1)].record = std::move(entry);
    sums_ = sums;
    remark(std::move(marks));
    restart(changing_);
    changing_ = 0;
    return;
  }
  // A copy takes the additions, so that one failing halfway leaves the members as they were.
  Sums sums = sums_;
  sumInto(sums, *entry);
  starts_.push_back(lineCount_);
  lineCount_ += 1 + entry->lines.size();
  slots_.push_back(Slot{std::move(entry), {}});
  sums_ = sums;
  if (slots_.size() % kMarkEvery == 0) marks_.push_back(sums);
}

bool AddedEntries::select(int k) {
  // A number out of range selects nothing, which also ends a change.
  selected_ = k >= 0 && k <= size() ? k : 0;
  if (changing_ == 0 || selected_ == changing_) return false;
  endChange();
  return true;
}

void AddedEntries::beginChange() {
  if (selected_ == 0) return;
  endChange();
  sums_ = sumsWithout(selected_);
  changing_ = selected_;
}

void AddedEntries::endChange() {
  if (changing_ == 0) return;
  sums_ = sumsWithout(0);
  changing_ = 0;
}

void AddedEntries::removeSelected() {
  const int k = selected_;
  if (k == 0) return;
  Marks marks;
  const Sums sums = sumsWithout(k, nullptr, &marks);
  slots_.erase(slots_.begin() + (k - 1));
  sums_ = sums;
  remark(std::move(marks));
  if (changing_ == k) changing_ = 0;
  restart(k);
  // Removing entry 3 of 3 selects 2; removing the only entry gives 0.
  selected_ = std::min(k, size());
}

// The note belongs to the slot, so it outlives a replaced record, and it adds no line to the
// index.
bool AddedEntries::setNote(int k, std::string text) {
  if (k < 1 || k > size()) return false;
  std::string& note = slots_[static_cast<std::size_t>(k - 1)].note;
  if (note == text) return false;
  note = std::move(text);
  return true;
}

const std::string& AddedEntries::note(int k) const {
  static const std::string none;
  if (k < 1 || k > size()) return none;
  return slots_[static_cast<std::size_t>(k - 1)].note;
}

std::string AddedEntries::line(std::size_t i) const {
  if (i == 0) return std::string(kLogTitle);
  // The last entry that starts at or before the line.
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), i);
  const auto k = static_cast<std::size_t>(after - starts_.begin());
  const std::size_t offset = i - starts_[k - 1];
  if (offset == 0) return header(k, slots_[k - 1].note);
  return slots_[k - 1].record->lines.at(offset - 1);
}

std::size_t AddedEntries::entryStart(int k) const {
  return starts_.at(static_cast<std::size_t>(k - 1));
}

}  // namespace core
