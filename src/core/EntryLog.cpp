#include "core/EntryLog.h"

#include <algorithm>
#include <stdexcept>

#include "core/Messages.h"
#include "core/ModuleKit.h"
#include "core/Number.h"

namespace core {

namespace {

bool nonZero(const SubstanceVector& v) {
  return std::ranges::any_of(v, [](double cell) { return cell != 0; });
}

}  // namespace

bool EntryPreview::countsAmount() const {
  return nonZero(amounts) || nonZero(half1) || nonZero(half2);
}

EntryLog::EntryLog(ui::Memo& log, const ui::CheckBox& groupSwitch, bool halfYears)
    : Added(model_.added()),
      AddedHalf1(model_.addedHalf1()),
      AddedHalf2(model_.addedHalf2()),
      log_(log),
      switch_(groupSwitch),
      halfYears_(halfYears) {
  log_.setKeepsEntries(true);
  log_.setSource(&model_);
  log_.OnSelectEntry = [this] { selectedByUser(); };
  log_.OnNoteEntry = [this](int k, const std::string& text) { setNote(k, text); };
  log_.NoteOfEntry = [this](int k) { return note(k); };
}

void EntryLog::restore(const AddedEntries& model) {
  model_ = model;
  forgetBefore();
  log_.sourceReplaced();
  log_.setSelectedEntry(model_.selected());
  log_.setMarkedEntry(model_.changing());
  showLog();
}

void EntryLog::reset() {
  // Switched off in the middle of a change: what the module keeps across entries is as
  // if the change had not begun; the module resets its own controls and fields.
  if (model_.changing() != 0 && keptBefore_) keptBefore_();
  const bool shown = model_.size() > 0 || log_.selectedEntry() != 0 || log_.markedEntry() != 0;
  model_.clear();
  forgetBefore();
  // Reset as the group is switched on, its controls are those every entry starts from.
  const ui::Control* group = log_.parent();
  defaults_ = group != nullptr && switch_.checked()
                  ? std::make_shared<const ui::Snapshot>(ui::Snapshot::of(*group))
                  : nullptr;
  // Its title line alone, told as one change.
  if (shown) log_.sourceReplaced();
  log_.setPending({});
  log_.setVisible(false);
}

std::vector<std::string> EntryLog::pendingBlock() const {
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

bool EntryLog::pendingCounted() const {
  const std::vector<std::string> block = pendingBlock();
  return !block.empty() && block.front() == kPendingTitle;
}

void EntryLog::showPending() {
  log_.setPending(pendingBlock());
  showLog();
}

void EntryLog::showLog() {
  log_.setVisible(model_.size() > 0 || !log_.pending().empty());
}

std::shared_ptr<AddedEntries::Record> EntryLog::record(const SubstanceVector& current,
                                                       std::vector<std::string> lines) {
  auto entry = std::make_shared<AddedEntries::Record>();
  entry->amounts = SparseAmounts(current);
  entry->lines = std::move(lines);
  if (const ui::Control* group = log_.parent()) {
    // A group whose reset came before it was switched on: its controls now are the base.
    if (defaults_ == nullptr) {
      defaults_ = std::make_shared<const ui::Snapshot>(ui::Snapshot::of(*group));
    }
    entry->controls = ui::Snapshot::of(*group, defaults_);
  }
  entry->fields = writeFields_();
  return entry;
}

void EntryLog::add(const SubstanceVector& current, std::vector<std::string> lines) {
  put(record(current, std::move(lines)));
}

void EntryLog::add(const SubstanceVector& current, const SubstanceVector& half1,
                   const SubstanceVector& half2, std::vector<std::string> lines) {
  if (!halfYears_) throw std::logic_error("half-year amounts added to a group without them");
  std::shared_ptr<AddedEntries::Record> entry = record(current, std::move(lines));
  entry->half1 = SparseAmounts(half1);
  entry->half2 = SparseAmounts(half2);
  entry->halfYear = true;
  put(std::move(entry));
}

void EntryLog::put(std::shared_ptr<const AddedEntries::Record> entry) {
  if (const int k = model_.changing(); k != 0) {
    // The changed entry in its place: its lines alone are written again.
    const auto [first, count] = log_.entryLines(k);
    model_.add(std::move(entry));
    forgetBefore();
    relog(first, count);
    rebuildKept();
    return;
  }
  const std::size_t lines = entry->lines.size();
  model_.add(std::move(entry));
  log_.setVisible(true);
  log_.sourceAppended(static_cast<int>(1 + lines));
}

void EntryLog::forgetBefore() {
  before_ = ui::Snapshot();
  fieldsBefore_.clear();
  keptBefore_ = nullptr;
}

void EntryLog::giveBack() {
  before_.restore();
  if (!fieldsBefore_.empty()) readFields_(fieldsBefore_);
  if (keptBefore_) keptBefore_();
  forgetBefore();
}

void EntryLog::relog(int first, int replaced) {
  log_.sourceReplaced(first, replaced);
  log_.setMarkedEntry(model_.changing());
  showLog();
}

void EntryLog::rebuildKept() const {
  if (rebuildKept_) rebuildKept_();
}

void EntryLog::focusFirstInput() const {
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

void EntryLog::selectedByUser() {
  // Choosing another entry ends a change and leaves the entry as it was.
  if (model_.select(log_.selectedEntry())) {
    giveBack();
    log_.setMarkedEntry(0);
  }
}

void EntryLog::endChange() {
  if (model_.changing() == 0) return;
  model_.endChange();
  giveBack();
  log_.setMarkedEntry(0);
}

void EntryLog::changeSelected() {
  selectedByUser();
  const int k = model_.selected();
  if (k == 0) return;
  endChange();
  const ui::Control* group = log_.parent();
  before_ = group != nullptr ? ui::Snapshot::of(*group) : ui::Snapshot();
  fieldsBefore_ = writeFields_();
  keptBefore_ = saveKept_ ? saveKept_() : nullptr;
  const AddedEntries::Record& entry = model_.entry(k);
  entry.controls.restore();
  readFields_(entry.fields);
  model_.beginChange();
  rebuildKept();
  log_.setMarkedEntry(k);
  focusFirstInput();
}

void EntryLog::removeSelected() {
  selectedByUser();
  const int k = model_.selected();
  if (k == 0) return;
  // Choosing another entry ends a change, so an entry being changed is the one removed:
  // the controls get back what they held before.
  const bool changed = model_.changing() == k;
  const int first = log_.entryLines(k).first;
  const int shown = static_cast<int>(log_.lineCount());
  model_.removeSelected();
  if (changed) giveBack();
  // The later entries are numbered again.
  relog(first, shown - first);
  rebuildKept();
  log_.setSelectedEntry(model_.selected());
  if (model_.size() > 0) {
    log_.requestFocus();
  } else {
    focusFirstInput();
  }
}

void EntryLog::setNote(int k, std::string text) {
  if (!model_.setNote(k, std::move(text))) return;
  // The selection and the entry being changed stay as they are.
  relog(log_.entryLines(k).first, 1);
}

void EntryLog::describe(FieldSink& out) const {
  out.integer("AddedCount", AddedCount());
  out.vector("Added", Added);
  out.vector("AddedHalf1", AddedHalf1);
  out.vector("AddedHalf2", AddedHalf2);
}

}  // namespace core
