#pragma once
// The journal of a document: the top-level actions the program accepted, one line each,
// in the order the user did them. A run of typing into one edit, or into one cell, is
// one action that keeps its last text. Each entry knows whether it changed the
// enterprise (a step of undo) or was navigation, which an undo keeps, and
// whether it showed the user a box, so that a replay tells apart the boxes the user saw
// from those of lines that nobody ran in the program (a document mended by hand).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "document/Grammar.h"
#include "document/Serialise.h"

namespace document {

inline constexpr std::string_view kFormatLine = "# ecofee document 1";

struct Entry {
  Said said;               // an action: what its line says
  Mark mark = Mark::None;  // of a mark line; none: an action
  bool step = false;
  long long stepId = 0;  // given when it first changed the enterprise; 0: never did
  bool message = false;  // it showed a box: `# message` follows its line
  // "Добавить" that put back an entry being changed: the step finishes "Изменить запись".
  bool endsChange = false;
  long long serial = 0;  // given by the journal that took it, so that the saved point
                         // finds its place again when an undo takes lines out
  // Its line's place among the lines of actions the recovery journal holds (from 1), as
  // a record of an undo counts them (document/Recovery.h); 0: none yet.
  long long place = 0;

  // The line as a document writes it: made when a document, a recovery journal, a replay
  // or the Edit menu reads it, not as the action is done.
  std::string line() const;
};

// The entry as a document writes it: its line, then its box's mark on a line of its own.
std::string documentLines(const Entry& entry);
// The entry's line read back: what a replay runs. Read only where a replay or a menu
// needs it: reading back every action as it was done was a tenth of a script's work.
Command commandOf(const Entry& entry);

class Journal : public ui::ActionObserver {
 public:
  // Records what the program's entry point accepts from now on.
  explicit Journal(app::Program& program);
  ~Journal() override;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Records the actions of another program (one that replaced the observed one).
  void observe(app::Program& program);

  const std::vector<Entry>& entries() const { return entries_; }
  void addPaymentMark();
  // The program showed a box: the action under way, if any, gets the mark.
  void noteMessage();
  // The entry of the action just done gets the mark (a replay reads it from the document).
  // The next typing begins a line of its own, so that the mark stays on its line.
  void markMessage();
  // The saved point is here; a typed run ends at it.
  void markSaved();
  // A document that no file holds: changed until it is saved.
  void markNeverSaved() { savedStepId_ = -1; }
  // The document differs from the saved one: its last step is not the saved point's.
  bool changed() const { return lastStepId(entries_.size()) != savedStepId_; }
  bool hasStep() const { return lastStepId(entries_.size()) != 0; }
  // The entries [begin, end) that are the last step's own lines: the step itself and,
  // for the details' "OK", the fields that lead to it. The navigation around it is not
  // the step's: an undo keeps it, so that the windows stay as the user left them.
  struct Lines {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  Lines lastStepLines() const;
  // The entries as an undo or redo leaves them; the saved point stays after its entry.
  void replace(std::vector<Entry> entries);

  // The whole document: the format line, the entries, `# saved` at the saved point.
  std::string text() const;
  // Where text() writes `# saved`: before the entry of this index (the count of entries
  // before it); nothing where the saved point no longer stands.
  std::optional<std::size_t> savedPoint() const;

  // The places of the lines in a recovery journal begun again with text(): the entries'
  // lines one after the other.
  void placeAll();
  // The places after a record that keeps `kept` places and then writes the entries from
  // `from` on again, one after the other.
  void placeFrom(std::size_t from, long long kept);

  // Told of every line the journal takes, a compacted run's new text included. Each line
  // is written out for it; without it no line is made until the journal is read.
  std::function<void(const std::string& line)> onLine;
  // Told of the same, without the line.
  std::function<void()> onChange;
  // Told when an action first changes the enterprise: what could be redone is gone.
  std::function<void()> onStep;

 private:
  void beforeAction(const ui::Action& action) override;
  void afterAction(const ui::Action& action) override;
  // The edit, cell or log a typed run goes into, in the observed program.
  struct RunKey {
    ui::ActionKind kind{};
    const ui::Control* control = nullptr;
    int col = -1;
    int row = -1;
    bool operator==(const RunKey&) const = default;
  };
  // A run that the next action into the same place joins.
  struct OpenRun {
    RunKey key;
    std::string before;  // that edit's or cell's text before the run
  };
  void push(Entry&& entry, std::optional<OpenRun> run = std::nullopt);
  void told(Entry& entry);
  void becameStep(Entry& entry);
  long long lastStepId(std::size_t end) const;

  struct Pending {
    bool skip = false;
    bool payment = false;     // "Расчет платы" pressed
    int folderAsked = 0;      // the report-folder dialog's modal shows before it
    bool details = false;     // "OK" of the enterprise's details pressed
    bool step = false;        // known before it runs
    bool compare = false;     // a step when the value below changed
    bool message = false;     // a box was shown
    bool endsChange = false;  // "Добавить" of an entry being changed
    Said said;
    std::optional<RunKey> run;
    std::string before;
  };
  static std::string valueOf(const ui::Action& action);
  static bool changing(const ui::Control& group);
  bool detailsOwn(const ui::Action& action);
  void pushDetails();

  app::Program* program_;
  std::vector<Entry> entries_;
  Pending pending_;
  bool acting_ = false;                         // between an action's before and after
  std::size_t lastAction_ = std::string::npos;  // the entry of the last action; npos: none
  std::optional<OpenRun> run_;                  // of the last entry
  // Where `# saved` stands: after the entry of this serial, at the start for 0.
  std::optional<std::size_t> savedIndex() const;

  long long nextStepId_ = 1;
  long long nextSerial_ = 1;
  long long lastPlace_ = 0;  // of the last line told
  long long savedStepId_ = 0;
  long long savedSerial_ = -1;  // the entry before the saved point; 0: none; -1: no mark written
};

}  // namespace document
