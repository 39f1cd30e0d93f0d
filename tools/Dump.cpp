// What the dump commands print: one property or cell per line, under its full name.
#include <array>

#include "ScriptRunner.h"
#include "document/Serialise.h"

namespace script {

namespace {

// Chooses the property name dumpControl prints a control's text under: false gives .Text, true
// gives .Caption. A kind not listed here counts as captioned.
bool captioned(ui::Kind kind) {
  switch (kind) {
    case ui::Kind::Edit:
    case ui::Kind::ComboBox:
    case ui::Kind::Memo:
      return false;
    default:
      return true;
  }
}

// Zero cells are skipped, so a vector of zeros prints nothing. The index stays the cell's own: if
// only cell 5 of Totals.Main is set, the one line starts "Totals.Main 5".
void vectorLines(std::ostream& out, const std::string& name, const core::SubstanceVector& v) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != 0) out << name << ' ' << i << ' ' << number(v[i]) << '\n';
  }
}

// Scalars in the order the module gives them, then AddedCount, then the vectors in a
// fixed order.
class ModuleDump : public core::FieldSink {
 public:
  ModuleDump(std::ostream& out, std::string className) : out_(out), class_(std::move(className)) {}

  void integer(std::string_view name, long long value) override {
    // Held back for finish(), so that its line follows the other scalars wherever the module
    // happens to give it.
    if (name == "AddedCount") {
      addedCount_ = value;
      return;
    }
    out_ << class_ << '.' << name << ' ' << value << '\n';
  }
  void number(std::string_view name, double value) override {
    // The qualifier is needed: inside the class the plain name finds this member, not the free
    // function that formats the value.
    out_ << class_ << '.' << name << ' ' << script::number(value) << '\n';
  }
  // Keeps a copy under the name's place in kOrder, so the order of the module's calls does not
  // matter. A name given twice keeps the last value, and one absent from kOrder is not printed.
  void vector(std::string_view name, const core::SubstanceVector& value) override {
    for (std::size_t k = 0; k < kOrder.size(); ++k) {
      if (kOrder[k] == name) vectors_[k] = value;
    }
  }
  // Must follow describe(): the scalars are already printed by then, but the count and the vectors
  // come out only here.
  void finish() {
    if (addedCount_ >= 0) out_ << class_ << ".AddedCount " << addedCount_ << '\n';
    for (std::size_t k = 0; k < kOrder.size(); ++k) {
      vectorLines(out_, class_ + "." + std::string(kOrder[k]), vectors_[k]);
    }
  }

 private:
  // A name's position is both its slot in vectors_ and its turn in the output, so the two arrays
  // must keep the same length.
  static constexpr std::array<std::string_view, 6> kOrder = {
      "Current", "Added", "CurrentHalf1", "AddedHalf1", "CurrentHalf2", "AddedHalf2"};
  std::ostream& out_;
  std::string class_;
  // -1 means the module gave no count, and then no line is printed; a count of 0 still gets its
  // line.
  long long addedCount_ = -1;
  std::array<core::SubstanceVector, 6> vectors_{};
};

}  // namespace

// Prints the lines common to the kinds first, then those of the control's own kind. A memo and a
// grid have no single text line, as their content follows line by line or cell by cell.
void ScriptRunner::dumpControl(const ui::Control& c) {
  const std::string name = document::fullName(c);
  if (c.kind() != ui::Kind::Memo && c.kind() != ui::Kind::StringGrid) {
    out_ << name << (captioned(c.kind()) ? ".Caption " : ".Text ") << document::quoted(c.text())
         << '\n';
  }
  out_ << name << ".Enabled " << c.enabled() << '\n';
  out_ << name << ".Visible " << c.visible() << '\n';
  switch (c.kind()) {
    case ui::Kind::CheckBox:
      out_ << name << ".Checked " << static_cast<const ui::CheckBox&>(c).checked() << '\n';
      break;
    case ui::Kind::RadioButton:
      out_ << name << ".Checked " << static_cast<const ui::RadioButton&>(c).checked() << '\n';
      break;
    case ui::Kind::ComboBox:
    case ui::Kind::ListBox:
    case ui::Kind::DriveList: {
      // The three kinds share this base, so one cast serves them all; a new kind may join these
      // cases only if it derives from ItemList too.
      const auto& list = static_cast<const ui::ItemList&>(c);
      out_ << name << ".ItemIndex " << list.itemIndex() << '\n';
      for (std::size_t k = 0; k < list.items().size(); ++k) {
        out_ << name << ".Items[" << k << "] " << document::quoted(list.items()[k]) << '\n';
      }
      break;
    }
    case ui::Kind::PageControl: {
      const auto& pages = static_cast<const ui::PageControl&>(c);
      out_ << name << ".ItemIndex " << pages.activePageIndex() << '\n';
      const auto sheets = pages.pages();
      for (std::size_t k = 0; k < sheets.size(); ++k) {
        out_ << name << ".Items[" << k << "] " << document::quoted(sheets[k]->text()) << '\n';
      }
      break;
    }
    case ui::Kind::Memo: {
      const auto& memo = static_cast<const ui::Memo&>(c);
      // One loop prints both lists. Each prefix ends in an open bracket that the index closes, so
      // the first pending line comes out under ".Pending[0]".
      for (const auto& [prop, lines] :
           {std::pair{".Lines[", memo.lines()}, std::pair{".Pending[", memo.pending()}}) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
          out_ << name << prop << k << "] " << document::quoted(lines[k]) << '\n';
        }
      }
      break;
    }
    case ui::Kind::StringGrid: {
      const auto& grid = static_cast<const ui::StringGrid&>(c);
      // The texts, then the marks of the cells that have one.
      using Read = const std::string& (ui::StringGrid::*)(int, int) const;
      // The member pointer picks the getter, so texts and marks share the same walk, column by
      // column. The column is the first index: ".Cells[2][0]" is column 2, row 0. Empty cells give
      // no line.
      for (const auto& [prop, read] :
           {std::pair<const char*, Read>{".Cells[", &ui::StringGrid::cell},
            std::pair<const char*, Read>{".Marks[", &ui::StringGrid::mark}}) {
        for (int col = 0; col < grid.colCount(); ++col) {
          for (int row = 0; row < grid.rowCount(); ++row) {
            const std::string& text = (grid.*read)(col, row);
            if (!text.empty()) {
              out_ << name << prop << col << "][" << row << "] " << document::quoted(text) << '\n';
            }
          }
        }
      }
      break;
    }
    case ui::Kind::GroupBox:
      // The entries are kept by a memo inside the group, but are printed under the group's name.
      for (const ui::Control* child : c.children()) {
        const auto* log =
            child->kind() == ui::Kind::Memo ? static_cast<const ui::Memo*>(child) : nullptr;
        // The null test must come first, since log is null for each child that is not a memo.
        if (log != nullptr && log->keepsEntries()) {
          out_ << name << ".Entry " << log->selectedEntry() << '\n';
          // Entries count from 1, unlike the zero-based items and lines above. Those without a
          // note are passed over but keep their number: with a note on entry 2 alone, the one line
          // is ".Note 2".
          for (int k = 1; k <= log->entryCount(); ++k) {
            const std::string note = log->entryNote(k);
            if (note.empty()) continue;
            out_ << name << ".Note " << k << ' ' << document::quoted(note) << '\n';
          }
        }
      }
      break;
    case ui::Kind::FolderList:
      out_ << name << ".Directory "
           << document::quoted(static_cast<const ui::FolderList&>(c).folder()) << '\n';
      break;
    default:
      break;
  }
}

// The control's own hint is printed even when empty, while a grid's columns are listed only where
// they have one.
void ScriptRunner::dumpHint(const ui::Control& c) {
  const std::string name = document::fullName(c);
  out_ << name << ".Hint " << document::quoted(c.hint()) << '\n';
  if (c.kind() != ui::Kind::StringGrid) return;
  const auto& grid = static_cast<const ui::StringGrid&>(c);
  for (int col = 0; col < grid.colCount(); ++col) {
    if (!grid.columnHint(col).empty()) {
      out_ << name << ".Hints[" << col << "] " << document::quoted(grid.columnHint(col)) << '\n';
    }
  }
}

// Finds the module by its class name in the source table, then lets app::visit turn the row's id
// into the typed module, which describes itself to the sink. An unknown name throws before
// anything is printed.
void ScriptRunner::dumpModule(const std::string& className) {
  for (const app::SourceRow& row : app::kSources) {
    if (row.className != className) continue;
    ModuleDump sink(out_, className);
    app::visit(program().form1.modules(), row.id,
               [&sink](const auto& module) { module.describe(sink); });
    sink.finish();
    return;
  }
  throw ScriptError("нет модуля " + className);
}

// Zero cells are printed here too, so the output has a line for every cell of the matrix.
void ScriptRunner::dumpMatrix() {
  const payment::SummaryMatrix& m = program().form4.matrix();
  for (std::size_t row = 0; row < m.size(); ++row) {
    for (std::size_t col = 0; col < m[row].size(); ++col) {
      out_ << "SummaryMatrix " << row << ' ' << col << ' ' << number(m[row][col]) << '\n';
    }
  }
}

void ScriptRunner::dumpPages() {
  // Held in one local, so the folder and the page lines come from the same report.
  const ui::PagesReport report = program().form4.pages();
  out_ << "Pages.Folder " << document::quoted(report.folder) << '\n';
  for (const ui::PageOutcome& page : report.pages) {
    out_ << "Pages " << document::quoted(page.name) << ' ' << page.written << '\n';
  }
}

void ScriptRunner::dumpFolders() {
  out_ << "ProgramFolder " << document::quoted(program().tsave.ProgramFolder()) << '\n';
  out_ << "ReportFolder " << document::quoted(program().tsave.ReportFolder()) << '\n';
}

// As zero cells are left out, totals that are zero throughout print nothing at all.
void ScriptRunner::dumpTotals() {
  const core::Totals& t = program().totals;
  vectorLines(out_, "Totals.Main", t.Main);
  vectorLines(out_, "Totals.Runoff", t.Runoff);
  vectorLines(out_, "Totals.WasteHalf1", t.WasteHalf1);
  vectorLines(out_, "Totals.WasteHalf2", t.WasteHalf2);
}

}  // namespace script
