#include "document/Journal.h"

#include <algorithm>

#include "document/Serialise.h"

namespace document {

std::string Entry::line() const {
  return mark == Mark::Payment ? std::string(kPaymentMark) : lineOf(said);
}

Command commandOf(const Entry& entry) {
  return parseScript(entry.line()).front();
}

std::string documentLines(const Entry& entry) {
  std::string out = entry.line() + '\n';
  if (entry.message) out += std::string(kMessageMark) + '\n';
  return out;
}

Journal::Journal(app::Program& program) : program_(&program) {
  program.app.setActionObserver(this);
  // An entry is a few texts: room for an hour's actions spares moving them all each time
  // the list outgrows its storage.
  entries_.reserve(128);
}

Journal::~Journal() {
  program_->app.setActionObserver(nullptr);
}

void Journal::observe(app::Program& program) {
  program_->app.setActionObserver(nullptr);
  program_ = &program;
  program.app.setActionObserver(this);
  run_.reset();  // its control belonged to the program let go
}

// Whether the group's log has an entry being changed, which its "Добавить" puts back.
bool Journal::changing(const ui::Control& group) {
  return std::ranges::any_of(group.children(), [](const ui::Control* c) {
    return c->kind() == ui::Kind::Memo && static_cast<const ui::Memo*>(c)->markedEntry() > 0;
  });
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
    case ui::ActionKind::Note:
      return static_cast<const ui::Memo*>(a.target)->entryNote(a.index);
    default:
      return {};
  }
}

// The enterprise's details: while the dialog is open its steps wait for "OK", which puts
// its fields into the document as one step; a document's lines of the closed dialog are
// read back as such a step. The step is the last field's line, the others lead to it, so
// that one undo takes back all of them and nothing of the "OK" before.
bool Journal::detailsOwn(const ui::Action& a) {
  const payment::TDetails& d = program_->details;
  const ui::Form* form = a.target != nullptr ? &a.target->form() : a.form;
  if (form != &d.form) return false;
  if (d.form.shown()) {
    pending_.details = a.kind == ui::ActionKind::Click && a.target == &d.OKBtn;
    pending_.skip = !pending_.details;
    return true;
  }
  std::optional<Said> s = said(a);
  if (!s) return false;
  pending_.said = std::move(*s);
  pending_.step = a.target == d.fields().back();
  return true;
}

void Journal::pushDetails() {
  const payment::TDetails& d = program_->details;
  if (d.form.modalResult() != ui::ModalResult::Ok) return;
  const std::vector<ui::Control*> fields = d.fields();
  for (ui::Control* field : fields) {
    ui::Action a{.kind = ui::ActionKind::Type, .target = field, .text = field->text()};
    if (field->kind() == ui::Kind::ComboBox) {
      a = ui::Action{.kind = ui::ActionKind::Pick,
                     .target = field,
                     .index = static_cast<const ui::ItemList*>(field)->itemIndex()};
    }
    std::optional<Said> s = said(a);
    if (!s) continue;
    Entry entry{.said = std::move(*s)};
    entry.step = field == fields.back();
    push(std::move(entry));
  }
}

void Journal::beforeAction(const ui::Action& a) {
  pending_ = Pending{};
  acting_ = true;
  const app::Program& p = *program_;
  if (detailsOwn(a)) return;
  if (a.kind == ui::ActionKind::Click && a.target->role() == ui::Role::WritesPages) {
    // Never replayed: a replay must not write pages.
    pending_.payment = true;
    pending_.folderAsked = p.tsave.form.modalShows();
    return;
  }
  std::optional<Said> s = said(a);
  // Activating the active window does nothing; closing the main window ends the program,
  // which a document never replays.
  if (!s || (a.kind == ui::ActionKind::Activate && a.form == p.app.activeForm()) ||
      (a.kind == ui::ActionKind::Close && a.form == p.app.mainForm())) {
    pending_.skip = true;
    return;
  }
  pending_.said = std::move(*s);
  switch (a.kind) {
    case ui::ActionKind::Type:
      pending_.run = RunKey{.kind = a.kind, .control = a.target};
      pending_.compare = true;
      break;
    case ui::ActionKind::Cell:
      pending_.run = RunKey{.kind = a.kind, .control = a.target, .col = a.col, .row = a.row};
      pending_.compare = true;
      break;
    case ui::ActionKind::Pick: {
      // A list that only shows another part (the medium, the lists of activities, the
      // tabs) changes nothing to compare.
      pending_.compare = a.target->role() != ui::Role::Navigation;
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
      pending_.endsChange = a.text == p.form1.N1.text() && changing(*a.target);
      break;
    case ui::ActionKind::Activate:  // navigation: the payment window keeps its limits
      break;
    case ui::ActionKind::Entry:
      // Choosing entries is navigation, a run of them one line; one that ends a change
      // is a step of its own.
      pending_.run = RunKey{.kind = a.kind, .control = a.target->parent()};
      pending_.compare = true;
      break;
    case ui::ActionKind::Note:
      // A step when it changed the note; it leaves a change under way as it is.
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
  if (pending.details) {
    pushDetails();
    return;
  }
  if (pending.payment) {
    // A run cancelled in the report-folder dialog did nothing to mark.
    const ui::Form& dialog = program_->tsave.form;
    if (dialog.modalShows() != pending.folderAsked && dialog.modalResult() != ui::ModalResult::Ok) {
      return;
    }
    addPaymentMark();
    // The window hides at the end of the run; a replay ends with the windows as they stood.
    const ui::Form& window = a.target->form();
    if (!window.shown()) {
      push(Entry{.said = Said{.kind = ui::ActionKind::Close, .form = window.name()}});
    }
    return;
  }
  const std::string now = pending.compare ? valueOf(a) : std::string();
  if (a.kind == ui::ActionKind::Entry && now != pending.before) pending.run.reset();
  if (pending.run && run_ && run_->key == *pending.run && !entries_.empty()) {
    Entry& last = entries_.back();
    last.said = std::move(pending.said);
    last.step = now != run_->before;
    if (last.step) becameStep(last);
    told(last);
  } else {
    Entry entry{.said = std::move(pending.said), .endsChange = pending.endsChange};
    entry.step = pending.step || (pending.compare && now != pending.before);
    std::optional<OpenRun> run;
    if (pending.run) run = OpenRun{*pending.run, std::move(pending.before)};
    push(std::move(entry), std::move(run));
  }
  lastAction_ = entries_.size() - 1;
  if (pending.message) markMessage();
}

void Journal::noteMessage() {
  if (acting_) pending_.message = true;
}

void Journal::markMessage() {
  if (lastAction_ >= entries_.size()) return;
  run_.reset();
  Entry& entry = entries_[lastAction_];
  if (entry.message) return;
  entry.message = true;
  if (onLine) onLine(std::string(kMessageMark));
  if (onChange) onChange();
}

void Journal::becameStep(Entry& entry) {
  if (entry.stepId != 0) return;
  entry.stepId = nextStepId_++;
  if (onStep) onStep();
}

void Journal::push(Entry&& entry, std::optional<OpenRun> run) {
  run_ = std::move(run);
  entry.serial = nextSerial_++;
  entries_.push_back(std::move(entry));
  Entry& added = entries_.back();
  if (added.step) becameStep(added);
  told(added);
}

void Journal::told(Entry& entry) {
  entry.place = ++lastPlace_;
  if (onLine) onLine(entry.line());
  if (onChange) onChange();
}

void Journal::addPaymentMark() {
  push(Entry{.mark = Mark::Payment});
  lastAction_ = std::string::npos;
}

void Journal::markSaved() {
  savedStepId_ = lastStepId(entries_.size());
  savedSerial_ = entries_.empty() ? 0 : entries_.back().serial;
  run_.reset();
}

long long Journal::lastStepId(std::size_t end) const {
  for (std::size_t i = end; i > 0; --i) {
    if (entries_[i - 1].step) return entries_[i - 1].stepId;
  }
  return 0;
}

Journal::Lines Journal::lastStepLines() const {
  std::size_t end = entries_.size();
  while (end > 0 && !entries_[end - 1].step) --end;
  if (end == 0) return {};
  std::size_t begin = end - 1;
  const std::string& details = program_->details.form.name();
  if (entries_[begin].said.form == details) {
    while (begin > 0 && !entries_[begin - 1].step && entries_[begin - 1].mark == Mark::None &&
           entries_[begin - 1].said.form == details) {
      --begin;
    }
  }
  return {begin, end};
}

void Journal::replace(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  for (const Entry& e : entries_) {
    nextStepId_ = std::max(nextStepId_, e.stepId + 1);
    nextSerial_ = std::max(nextSerial_, e.serial + 1);
  }
  run_.reset();
  lastAction_ = std::string::npos;
}

std::optional<std::size_t> Journal::savedIndex() const {
  if (savedSerial_ == 0) return 0;
  for (std::size_t i = 0; i < entries_.size() && savedSerial_ > 0; ++i) {
    if (entries_[i].serial == savedSerial_) return i + 1;
  }
  return std::nullopt;
}

std::optional<std::size_t> Journal::savedPoint() const {
  // The saved point stands where it was only while the entries before it are the same.
  const std::optional<std::size_t> savedIndex = this->savedIndex();
  if (savedStepId_ >= 0 && savedIndex && lastStepId(*savedIndex) == savedStepId_) {
    return savedIndex;
  }
  return std::nullopt;
}

std::string Journal::text() const {
  const std::optional<std::size_t> saved = savedPoint();
  std::string out = std::string(kFormatLine) + '\n';
  for (std::size_t i = 0; i <= entries_.size(); ++i) {
    if (saved && i == *saved) out += std::string(kSavedMark) + '\n';
    if (i < entries_.size()) out += documentLines(entries_[i]);
  }
  return out;
}

void Journal::placeAll() {
  placeFrom(0, 0);
}

void Journal::placeFrom(std::size_t from, long long kept) {
  lastPlace_ = kept;
  for (std::size_t i = from; i < entries_.size(); ++i) entries_[i].place = ++lastPlace_;
}

}  // namespace document
