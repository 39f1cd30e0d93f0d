#include "core/AddedEntries.h"

#include <algorithm>
#include <stdexcept>

#include "core/Messages.h"
#include "core/ModuleKit.h"
#include "core/Number.h"

namespace core {

namespace {

// sum += part, cell by cell in the checked extended type. A zero leaves its cell as it is,
// exactly as adding it would (a sum that starts at +0 never becomes -0), and most cells
// of an entry are zero: a group of a thousand entries is summed again in a fraction of a
// screen frame.
void addInto(SubstanceVector& sum, const SubstanceVector& part) {
  for (std::size_t i = 0; i < SUBSTANCE_COUNT; ++i) {
    if (part[i] != 0) sum[i] = (Ext(sum[i]) + part[i]).toDouble();
  }
}

// The rule with the entry's number, then its note after a blank.
std::string header(std::size_t number, std::string_view note) {
  constexpr std::string_view kRule = "==============";
  std::string line;
  line.reserve(2 * kRule.size() + 4 + note.size());
  // 8-bit, as the count: the 256th entry is logged as 0
  line.append(kRule).append(std::to_string(static_cast<std::uint8_t>(number))).append(kRule);
  if (!note.empty()) line.append(" ").append(note);
  return line;
}

const SubstanceVector& noAmounts() {
  static const SubstanceVector zeros{};
  return zeros;
}

bool nonZero(const SubstanceVector& v) {
  return std::ranges::any_of(v, [](double cell) { return cell != 0; });
}

}  // namespace

bool EntryPreview::countsAmount() const {
  return nonZero(amounts) || nonZero(half1) || nonZero(half2);
}

AddedEntries::AddedEntries(ui::Memo& log, const ui::Control& groupSwitch, bool halfYears)
    : halves_(halfYears ? std::make_unique<Halves>() : nullptr),
      AddedHalf1(halves_ ? halves_->half1 : noAmounts()),
      AddedHalf2(halves_ ? halves_->half2 : noAmounts()),
      log_(log),
      switch_(groupSwitch) {
  log_.setKeepsEntries(true);
  log_.OnSelectEntry = [this] { selectedByUser(); };
  log_.OnNoteEntry = [this](int k, const std::string& text) { setNote(k, text); };
  log_.NoteOfEntry = [this](int k) { return note(k); };
}

void AddedEntries::reset() {
  // Switched off in the middle of a change: what the module keeps across entries is as
  // if the change had not begun; the module resets its own controls and fields.
  if (changing_ != 0 && keptBefore_) keptBefore_();
  changing_ = 0;
  records_.clear();
  forgetBefore();
  zero(Added);
  if (halves_) *halves_ = Halves{};
  // Its title line alone, told as one change.
  log_.setText(std::string(kLogTitle));
  log_.setPending({});
  log_.setVisible(false);
}

std::vector<std::string> AddedEntries::pendingBlock() const {
  if (!preview_) return {};
  std::optional<EntryPreview> entry;
  try {
    entry = preview_();
  } catch (const ConversionError& error) {
    return {messages::notAddedNotANumber(error.text())};
  } catch (const FloatError&) {
    // The calculation run stops at it and says so in its box; nothing is counted.
    return {};
  }
  if (!entry || !entry->countsAmount()) return {};
  std::vector<std::string> block{std::string(kPendingTitle)};
  block.insert(block.end(), entry->lines.begin(), entry->lines.end());
  return block;
}

bool AddedEntries::pendingCounted() const {
  const std::vector<std::string> block = pendingBlock();
  return !block.empty() && block.front() == kPendingTitle;
}

void AddedEntries::showPending() {
  log_.setPending(pendingBlock());
  showLog();
}

void AddedEntries::showLog() {
  log_.setVisible(!records_.empty() || !log_.pending().empty());
}

std::unique_ptr<AddedEntries::Record> AddedEntries::record(const SubstanceVector& current,
                                                           std::vector<std::string> lines) const {
  const ui::Control* group = log_.parent();
  return std::make_unique<Record>(
      Record{.amounts = current,
             .lines = std::move(lines),
             .controls = group != nullptr ? ui::Snapshot::of(*group) : ui::Snapshot(),
             .fields = saveFields_()});
}

void AddedEntries::add(const SubstanceVector& current, std::vector<std::string> lines) {
  put(record(current, std::move(lines)));
}

void AddedEntries::add(const SubstanceVector& current, const SubstanceVector& half1,
                       const SubstanceVector& half2, std::vector<std::string> lines) {
  if (!halves_) throw std::logic_error("half-year amounts added to a group without them");
  std::unique_ptr<Record> entry = record(current, std::move(lines));
  entry->half1 = half1;
  entry->half2 = half2;
  entry->halfYear = true;
  put(std::move(entry));
}

void AddedEntries::sumInto(Sums& sums, const Record& entry) {
  addInto(sums.added, entry.amounts);
  if (!entry.halfYear) return;
  addInto(sums.half1, entry.half1);
  addInto(sums.half2, entry.half2);
}

void AddedEntries::put(std::unique_ptr<Record> entry) {
  if (changing_ != 0) {
    // The changed entry in its place, the sums added again from zero in order.
    const Sums sums = sumsWithout(changing_, entry.get());
    std::unique_ptr<Record>& place = records_[static_cast<std::size_t>(changing_ - 1)];
    entry->note = std::move(place->note);
    place = std::move(entry);
    changing_ = 0;
    forgetBefore();
    commit(sums);
    relog();
    rebuildKept();
    return;
  }
  // An overflow stops the entry before anything of it is counted.
  Sums sums{Added, AddedHalf1, AddedHalf2};
  sumInto(sums, *entry);
  log_.setVisible(true);
  log_.addEntry(header(records_.size() + 1, entry->note), entry->lines);
  records_.push_back(std::move(entry));
  commit(sums);
}

AddedEntries::Sums AddedEntries::sumsWithout(int left, const Record* instead) const {
  Sums sums;
  for (std::size_t i = 0; i < records_.size(); ++i) {
    const Record* r = records_[i].get();
    if (static_cast<int>(i) + 1 == left) {
      if (instead == nullptr) continue;
      r = instead;
    }
    sumInto(sums, *r);
  }
  return sums;
}

void AddedEntries::forgetBefore() {
  before_ = ui::Snapshot();
  fieldsBefore_ = nullptr;
  keptBefore_ = nullptr;
}

void AddedEntries::giveBack() {
  before_.restore();
  if (fieldsBefore_) fieldsBefore_();
  if (keptBefore_) keptBefore_();
  forgetBefore();
}

void AddedEntries::commit(const Sums& sums) {
  Added = sums.added;
  // Without halves no entry holds half-year amounts: their sums stay zero.
  if (halves_) *halves_ = Halves{sums.half1, sums.half2};
}

void AddedEntries::relog() {
  std::vector<std::string> lines{std::string(kLogTitle)};
  std::vector<int> starts;
  starts.reserve(records_.size());
  for (std::size_t i = 0; i < records_.size(); ++i) {
    starts.push_back(static_cast<int>(lines.size()));
    lines.push_back(header(i + 1, records_[i]->note));
    lines.insert(lines.end(), records_[i]->lines.begin(), records_[i]->lines.end());
  }
  log_.setEntries(std::move(lines), std::move(starts));
  log_.setMarkedEntry(changing_);
  showLog();
}

void AddedEntries::rebuildKept() const {
  if (rebuildKept_) rebuildKept_();
}

void AddedEntries::focusFirstInput() const {
  const ui::Control* group = log_.parent();
  if (group == nullptr) return;
  // In the order of the form's declaration, which reads the group from the top.
  std::function<ui::Control*(const ui::Control&)> first =
      [&](const ui::Control& container) -> ui::Control* {
    for (ui::Control* c : container.children()) {
      switch (c->kind()) {
        case ui::Kind::Edit:
        case ui::Kind::ComboBox:
        case ui::Kind::ListBox:
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton:
          if (c != &switch_ && c->showing() && c->usable()) return c;
          break;
        default:
          if (ui::Control* inner = first(*c)) return inner;
          break;
      }
    }
    return nullptr;
  };
  if (ui::Control* c = first(*group)) c->requestFocus();
}

void AddedEntries::selectedByUser() {
  if (changing_ != 0 && selected() != changing_) endChange();
}

void AddedEntries::endChange() {
  if (changing_ == 0) return;
  const Sums sums = sumsWithout(0);
  changing_ = 0;
  giveBack();
  commit(sums);
  log_.setMarkedEntry(0);
}

void AddedEntries::changeSelected() {
  const int k = selected();
  if (k == 0) return;
  endChange();
  const Sums sums = sumsWithout(k);
  const ui::Control* group = log_.parent();
  before_ = group != nullptr ? ui::Snapshot::of(*group) : ui::Snapshot();
  fieldsBefore_ = saveFields_();
  keptBefore_ = saveKept_ ? saveKept_() : nullptr;
  const Record& entry = *records_[static_cast<std::size_t>(k - 1)];
  entry.controls.restore();
  entry.fields();
  changing_ = k;
  commit(sums);
  rebuildKept();
  log_.setMarkedEntry(k);
  focusFirstInput();
}

void AddedEntries::removeSelected() {
  const int k = selected();
  if (k == 0) return;
  const Sums sums = sumsWithout(k);
  // Choosing another entry ends a change, so an entry being changed is the one removed:
  // the controls get back what they held before.
  if (changing_ == k) {
    changing_ = 0;
    giveBack();
  }
  records_.erase(records_.begin() + (k - 1));
  commit(sums);
  relog();
  rebuildKept();
  const int count = static_cast<int>(records_.size());
  log_.setSelectedEntry(k <= count ? k : count);
  if (count > 0) {
    log_.requestFocus();
  } else {
    focusFirstInput();
  }
}

void AddedEntries::setNote(int k, std::string text) {
  if (k < 1 || k > static_cast<int>(records_.size())) return;
  std::string& note = records_[static_cast<std::size_t>(k - 1)]->note;
  if (note == text) return;
  note = std::move(text);
  // The selection and the entry being changed stay as they are.
  relog();
}

const std::string& AddedEntries::note(int k) const {
  static const std::string none;
  if (k < 1 || k > static_cast<int>(records_.size())) return none;
  return records_[static_cast<std::size_t>(k - 1)]->note;
}

void AddedEntries::describe(FieldSink& out) const {
  out.integer("AddedCount", AddedCount());
  out.vector("Added", Added);
  out.vector("AddedHalf1", AddedHalf1);
  out.vector("AddedHalf2", AddedHalf2);
}

}  // namespace core
