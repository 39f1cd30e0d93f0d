#include "document/ReportRun.h"

#include <algorithm>
#include <utility>

#include "document/Commands.h"
#include "document/Notes.h"
#include "payment/Texts.h"

namespace document {

namespace {

// Told when the run had to press "РАСЧЕТ" after the document.
const std::string kNoLimits =
    "после документа нажата «РАСЧЕТ»: действуют лимиты, введенные в документе";
constexpr std::string_view kRefused = ", но документ содержит отклоненные действия";
// Told before the names of the substances that no rate charges.
constexpr std::string_view kUnrated = "не начислено (нет ставки): ";

}  // namespace

ReportRun::ReportRun(std::string programFile, std::ostream& notes, std::string rateFile)
    : notes_(notes),
      session_({.programFile = std::move(programFile), .rateFile = std::move(rateFile)}, *this,
               *this) {}

void ReportRun::showMessage(const std::string& text, const std::string& where) {
  boxes_.push_back(withPlace(text, where));
}

void ReportRun::note(const std::string& text, int line) {
  tellAbout(notes_, shown_, text, line);
}

void ReportRun::tell(const std::vector<std::string>& boxes) {
  for (const std::string& box : boxes) note(box);
}

bool ReportRun::compute(const std::filesystem::path& document) {
  return settle(session_.open(document), document.string());
}

bool ReportRun::compute(const std::string& text, const std::string& name) {
  return settle(session_.openJournal(text, name), name);
}

bool ReportRun::settle(const Session::Result& opened, const std::string& shown) {
  shown_ = shown;
  if (!opened.ok) {
    // A line that stopped the replay in the batch form, as the refused lines are told.
    note(opened.reason.empty() ? opened.message : opened.reason, opened.line);
    failed_ = true;
    return false;
  }
  for (const Refusal& r : session_.refused()) note(r.text, r.line);
  refused_ = !session_.refused().empty();
  if (!session_.skippedLimits().empty()) note(session_.skippedLimits());

  const std::vector<Entry>& entries = session_.journal().entries();
  std::size_t mark = entries.size();
  bool stepAfter = false;
  // The enterprise's details typed after the mark change no amount and no limit: they
  // are put back after the rewind, so that the outputs carry the newest.
  std::vector<Command> details;
  const std::string detailsForm = program().details.form.name() + ".";
  for (std::size_t i = entries.size(); i > 0; --i) {
    const Entry& e = entries[i - 1];
    if (e.mark == Mark::Payment) {
      mark = i - 1;
      break;
    }
    if (e.mark == Mark::None) {
      Command command = commandOf(e);
      if (command.words.size() > 1 && command.words[1].text.starts_with(detailsForm)) {
        details.insert(details.begin(), std::move(command));
        continue;
      }
    }
    stepAfter = stepAfter || e.step;
  }
  if (mark < entries.size() && !stepAfter) {
    const Session::Result kept = session_.keepFirst(mark);
    if (!kept.ok) {
      note(kept.message);
      failed_ = true;
      return false;
    }
    for (const Command& c : details) {
      const Translation t = translate(c, program(), MissingName::Skip);
      if (t.action) session_.perform(*t.action);
    }
    // A line the dialog's rule refused was told with the open's refused lines.
    boxes_.clear();
  } else if (program().app.activeForm() != &program().form4.form) {
    note(kNoLimits);
    // A box of "РАСЧЕТ" stopped it: the outputs would not show the enterprise.
    const std::vector<std::string> boxes = press(program().form1.BitBtn1);
    if (!boxes.empty()) {
      tell(boxes);
      failed_ = true;
      return false;
    }
  }
  computed_ = true;
  tellUnrated();
  return true;
}

void ReportRun::tellUnrated() {
  // A fee that cannot be computed is told by each output that meets it.
  const payment::LedgerOutcome outcome = payment::outputLedger(program().form4);
  if (!outcome.ledger || outcome.ledger->unrated.empty()) return;
  // Each name once: a substance may have no rate in two media.
  std::vector<std::string_view> names;
  for (const payment::UnratedSubstance& s : outcome.ledger->unrated) {
    if (std::ranges::find(names, s.name) == names.end()) names.push_back(s.name);
  }
  std::string told(kUnrated);
  const char* separator = "";
  for (const std::string_view name : names) (told += std::exchange(separator, ", ")) += name;
  note(told);
}

bool ReportRun::writePages(const std::filesystem::path& folder) {
  if (!computed_) return false;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    note("не удалось создать папку " + folder.string());
    failed_ = true;
    return false;
  }
  // Must be set before the press, because runModal takes the answer while the click is still being
  // performed.
  folder_ = std::filesystem::absolute(folder).lexically_normal().string();
  // A warning such as a limit below the other one does not stop the reports: the pages
  // written decide.
  tell(press(program().form4.BitBtn1));
  const ui::PagesReport report = program().form4.pages();
  std::string missing;
  for (const ui::PageOutcome& page : report.pages) {
    if (!page.written) missing += (missing.empty() ? "" : ", ") + page.name;
  }
  // A press stopped early can leave the list of pages short with none of them marked as unwritten;
  // the note then names no page.
  if (report.pages.size() != payment::texts::kPages.size() || !missing.empty()) {
    note("не записаны страницы" + (missing.empty() ? "" : ": " + missing));
    failed_ = true;
    return false;
  }
  return true;
}

bool ReportRun::writeOutput(const Output& write) {
  if (!computed_) return false;
  const app::Program& p = program();
  const payment::LedgerOutcome outcome = payment::outputLedger(p.form4);
  if (!outcome.ledger) {
    note(outcome.line());
  } else {
    const std::string failed =
        write(*outcome.ledger, payment::headingOf(p.form4, p.tsave, p.details.details()));
    if (failed.empty()) return true;
    note(failed);
  }
  failed_ = true;
  return false;
}

RunStatus ReportRun::finish(std::string_view written) {
  if (failed_ || !computed_) return RunStatus::NotWritten;
  if (refused_) {
    note(std::string(written) + std::string(kRefused));
    return RunStatus::Refused;
  }
  return RunStatus::Written;
}

// A refused click is returned as if it were a box, so callers see it in the same way. The folder
// answer is dropped afterwards even if no dialog asked for it, so that it cannot answer a later
// press.
std::vector<std::string> ReportRun::press(ui::Button& button) {
  boxes_.clear();
  const ui::Outcome outcome =
      session_.perform(ui::Action{.kind = ui::ActionKind::Click, .target = &button});
  if (!outcome.accepted) boxes_.push_back(outcome.refusal);
  folder_.reset();
  return std::exchange(boxes_, {});
}

void ReportRun::runModal(ui::Form& dialog) {
  payment::TTSave& save = program().tsave;
  // A dialog with no prepared answer is closed, so that the run does not wait for a user.
  if (&dialog != &save.form || !folder_) {
    session_.perform(ui::Action{.kind = ui::ActionKind::Close, .form = &dialog});
    return;
  }
  // Emptied before use, so one answer serves one dialog: if the same dialog opens again within the
  // press, it is closed. The folder is highlighted first, then OK is clicked.
  const std::string folder = *std::exchange(folder_, std::nullopt);
  session_.perform(ui::Action{
      .kind = ui::ActionKind::Folder, .target = &save.DirectoryListBox1, .text = folder});
  session_.perform(ui::Action{.kind = ui::ActionKind::Click, .target = &save.OKBtn});
}

}  // namespace document
