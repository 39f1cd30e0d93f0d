#include "document/Journal.h"

#include <algorithm>

#include "document/Serialise.h"

namespace document {

namespace {

Entry entryOf(std::string line) {
  Entry e;
  e.command = parseScript(line).front();
  e.line = std::move(line);
  return e;
}

}  // namespace

std::string documentLines(const Entry& entry) {
  std::string out = entry.line + '\n';
  if (entry.message) out += std::string(kMessageMark) + '\n';
  return out;
}

Journal::Journal(app::Program& program) : program_(&program) {
  program.app.setActionObserver(this);
}

Journal::~Journal() {
  program_->app.setActionObserver(nullptr);
}

void Journal::observe(app::Program& program) {
  program_->app.setActionObserver(nullptr);
  program_ = &program;
  program.app.setActionObserver(this);
}

// The value that tells whether an action of a choosing kind changed anything.
std::string Journal::valueOf(const ui::Action& a) {
  switch (a.kind) {
    case ui::ActionKind::Type:
      return a.target->text();
    case ui::ActionKind::Cell:
      return static_cast<const ui::StringGrid*>(a.target)->cell(a.col, a.row);
    case ui::ActionKind::Pick:
      return std::to_string(static_cast<const ui::ItemList*>(a.target)->itemIndex());
    case ui::ActionKind::Entry:
      // The entry being changed: choosing another one ends the change.
      return std::to_string(static_cast<const ui::Memo*>(a.target)->markedEntry());
    default:
      return {};
  }
}

void Journal::beforeAction(const ui::Action& a) {
  pending_ = Pending{};
  acting_ = true;
  const app::Program& p = *program_;
  if (a.kind == ui::ActionKind::Click && a.target == &p.form4.BitBtn1) {
    // Never replayed: a replay must not write pages.
    pending_.payment = true;
    return;
  }
  const std::optional<std::string> line = serialise(a);
  // Activating the active window does nothing; closing the main window ends the program,
  // which a document never replays.
  if (!line || (a.kind == ui::ActionKind::Activate && a.form == p.app.activeForm()) ||
      (a.kind == ui::ActionKind::Close && a.form == p.app.mainForm())) {
    pending_.skip = true;
    return;
  }
  pending_.line = *line;
  switch (a.kind) {
    case ui::ActionKind::Type:
      pending_.run = "type " + fullName(*a.target);
      pending_.compare = true;
      break;
    case ui::ActionKind::Cell:
      pending_.run =
          "cell " + fullName(*a.target) + ' ' + std::to_string(a.col) + ' ' + std::to_string(a.row);
      pending_.compare = true;
      break;
    case ui::ActionKind::Pick: {
      // The medium, the lists of activities and the tabs only show another part.
      const bool navigation = a.target == &p.form1.ComboBox10 || a.target == &p.form1.ListBox1 ||
                              a.target == &p.form1.ListBox2 ||
                              a.target->kind() == ui::Kind::PageControl;
      pending_.compare = !navigation;
      break;
    }
    case ui::ActionKind::Click:
      if (a.target->kind() == ui::Kind::RadioButton) {
        pending_.step = !static_cast<const ui::RadioButton*>(a.target)->checked();
      } else {
        pending_.step = true;
      }
      break;
    case ui::ActionKind::Popup:
      pending_.step = true;
      break;
    case ui::ActionKind::Activate:  // navigation: the payment window keeps its limits
      break;
    case ui::ActionKind::Entry:
      // Choosing entries is navigation, a run of them one line; one that ends a change
      // is a step of its own.
      pending_.run = "entry " + fullName(*a.target->parent());
      pending_.compare = true;
      break;
    case ui::ActionKind::Close:
    case ui::ActionKind::Folder:
      break;
  }
  if (pending_.compare) pending_.before = valueOf(a);
}

void Journal::afterAction(const ui::Action& a) {
  Pending pending = std::move(pending_);
  pending_ = Pending{};
  acting_ = false;
  lastAction_ = std::string::npos;
  if (pending.skip) return;
  if (pending.payment) {
    addPaymentMark();
    // The window hides at the end of the run; a replay ends with the windows as they stood.
    if (!program_->form4.form.shown()) push(entryOf("close " + program_->form4.form.name()));
    return;
  }
  const std::string now = pending.compare ? valueOf(a) : std::string();
  if (a.kind == ui::ActionKind::Entry && now != pending.before) pending.run.clear();
  if (!pending.run.empty() && runOpen_ && !entries_.empty() && entries_.back().run == pending.run) {
    Entry& last = entries_.back();
    Entry joined = entryOf(std::move(pending.line));
    last.line = std::move(joined.line);
    last.command = std::move(joined.command);
    last.step = now != last.before;
    if (last.step) becameStep(last);
    if (onLine) onLine(last.line);
  } else {
    Entry entry = entryOf(std::move(pending.line));
    entry.run = std::move(pending.run);
    entry.before = std::move(pending.before);
    entry.step = pending.step || (pending.compare && now != entry.before);
    push(std::move(entry));
  }
  lastAction_ = entries_.size() - 1;
  if (pending.message) markMessage();
}

void Journal::noteMessage() {
  if (acting_) pending_.message = true;
}

void Journal::markMessage() {
  if (lastAction_ >= entries_.size()) return;
  runOpen_ = false;
  Entry& entry = entries_[lastAction_];
  if (entry.message) return;
  entry.message = true;
  if (onLine) onLine(std::string(kMessageMark));
}

void Journal::becameStep(Entry& entry) {
  if (entry.stepId != 0) return;
  entry.stepId = nextStepId_++;
  if (onStep) onStep();
}

void Journal::push(Entry entry) {
  runOpen_ = !entry.run.empty();
  entries_.push_back(std::move(entry));
  Entry& added = entries_.back();
  if (added.step) becameStep(added);
  if (onLine) onLine(added.line);
}

void Journal::addPaymentMark() {
  Entry mark;
  mark.line = std::string(kPaymentMark);
  mark.command.mark = Mark::Payment;
  push(std::move(mark));
  lastAction_ = std::string::npos;
}

void Journal::markSaved() {
  savedStepId_ = lastStepId(entries_.size());
  savedIndex_ = entries_.size();
  runOpen_ = false;
}

long long Journal::lastStepId(std::size_t end) const {
  for (std::size_t i = end; i > 0; --i) {
    if (entries_[i - 1].step) return entries_[i - 1].stepId;
  }
  return 0;
}

std::size_t Journal::undoCut() const {
  std::size_t i = entries_.size();
  while (i > 0 && !entries_[i - 1].step) --i;  // the navigation after the last step
  if (i > 0) --i;                              // the last step
  while (i > 0 && !entries_[i - 1].step) --i;  // the navigation that led to it
  return i;
}

void Journal::truncate(std::size_t count) {
  if (count < entries_.size()) entries_.resize(count);
  runOpen_ = false;
  lastAction_ = std::string::npos;
}

void Journal::append(const std::vector<Entry>& entries) {
  entries_.insert(entries_.end(), entries.begin(), entries.end());
  for (const Entry& e : entries) nextStepId_ = std::max(nextStepId_, e.stepId + 1);
  runOpen_ = false;
  lastAction_ = std::string::npos;
}

std::string Journal::text() const {
  // The saved point stands where it was only while the entries before it are the same.
  const bool saved = savedStepId_ >= 0 && savedIndex_ <= entries_.size() &&
                     lastStepId(savedIndex_) == savedStepId_;
  std::string out = std::string(kFormatLine) + '\n';
  for (std::size_t i = 0; i <= entries_.size(); ++i) {
    if (saved && i == savedIndex_) out += std::string(kSavedMark) + '\n';
    if (i < entries_.size()) out += documentLines(entries_[i]);
  }
  return out;
}

}  // namespace document
