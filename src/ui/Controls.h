#pragma once
// The kinds of controls that the forms declare.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/Control.h"
#include "ui/LineSource.h"

namespace ui {

class GroupBox : public Control {
 public:
  GroupBox(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::GroupBox, std::move(n), p, std::move(t), r) {}
};

class Panel : public Control {
 public:
  Panel(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::Panel, std::move(n), p, std::move(t), r) {}
};

// The control a label names, by its name in the form, as a form file's FocusControl: a
// control of the label's own container. The label's text up to its colon is then that
// control's name for undo and redo, for the messages and for the screen reader.
struct LabelFor {
  std::string_view control;
};

class Label : public Control {
 public:
  // A title, a unit or a hint: a label that names no control.
  Label(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::Label, std::move(n), p, std::move(t), r) {}
  Label(Form& f, std::string n, Control* p, std::string t, Rect r, const LabelFor& labelled)
      : Control(f, Kind::Label, std::move(n), p, std::move(t), r), focusName_(labelled.control) {}
  // The name of the control it names; empty: none.
  const std::string& focusName() const { return focusName_; }
  // That control, in the label's container; null: none.
  Control* focusControl() const;

 private:
  std::string focusName_;
};

class Edit : public Control {
 public:
  Edit(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::Edit, std::move(n), p, std::move(t), r) {}
};

// A read-only, multi-line log with a vertical scroll bar. A log of entries groups its
// lines into entries that the user selects, changes and removes, and reads them from the
// model that keeps them (setSource); any other memo keeps its own lines.
class Memo : public Control {
 public:
  Memo(Form& f, std::string n, Control* p, std::string t, Rect r);
  // The lines as they stand, each once (a copy: a log of entries holds none itself).
  std::vector<std::string> lines() const;
  std::size_t lineCount() const { return source_->lineCount(); }
  std::string line(std::size_t i) const { return source_->line(i); }
  void clear();
  void add(std::string line);
  void setText(std::string text) override;
  // Whether the lines are grouped into entries that the user selects.
  bool keepsEntries() const { return keepsEntries_; }
  void setKeepsEntries(bool on) { keepsEntries_ = on; }
  // All lines at once with the first line of each entry (an entry runs to the next one's
  // first line or to the end), told as one change; the selection and the mark are kept
  // where they still fit.
  void setEntries(std::vector<std::string> lines, std::vector<int> starts);
  // The lines added from now on are a new entry, after the others.
  void beginEntry() { own_.starts.push_back(static_cast<int>(own_.lines.size())); }
  // A new entry of these lines, each told as added, as beginEntry and add one by one.
  void addEntry(std::string first, std::span<const std::string> more);

  // The lines and entries read from `source` from now on (null: the memo's own, emptied),
  // which keeps them at least as long as the memo; told as one change.
  void setSource(const LineSource* source);
  // What the source changed, told by its owner after the change: from line `first` on,
  // `replaced` lines of those shown before gave way to the lines there now (first -1: all
  // of them). The selection and the mark are kept where they still fit.
  void sourceReplaced(int first = -1, int replaced = -1);
  // The source's last `count` lines are new, after those shown before.
  void sourceAppended(int count);

  int entryCount() const { return source_->entryCount(); }
  // The entry that holds the line (0 for none: the title line).
  int entryOfLine(int line) const;
  // The first line and the number of lines of entry k (from 1).
  std::pair<int, int> entryLines(int k) const;

  int selectedEntry() const { return selected_; }
  // Set by code: no event.
  void setSelectedEntry(int k);
  // The user's choice of entry k (0: none): always fires OnSelectEntry.
  void pickEntry(int k);
  Handler OnSelectEntry;

  // The note of entry k (from 1), the name a person knows it by; empty: none.
  std::string entryNote(int k) const { return NoteOfEntry ? NoteOfEntry(k) : std::string(); }
  std::function<std::string(int k)> NoteOfEntry;
  // The user's note for entry k (empty: the note removed): always fires OnNoteEntry.
  void noteEntry(int k, const std::string& text) {
    if (OnNoteEntry) OnNoteEntry(k, text);
  }
  std::function<void(int k, const std::string& text)> OnNoteEntry;

  // The entry being changed, shown apart (0: none).
  int markedEntry() const { return marked_; }
  void setMarkedEntry(int k);

  // A block shown after the entries and apart from them: what the group's inputs hold
  // without "Добавить" (empty: none). It is none of the lines and no entry.
  const std::vector<std::string>& pending() const { return pending_; }
  void setPending(std::vector<std::string> lines);

 private:
  // The lines of a memo that keeps its own.
  struct OwnLines final : LineSource {
    std::vector<std::string> lines;
    std::vector<int> starts;
    std::size_t lineCount() const override { return lines.size(); }
    std::string line(std::size_t i) const override { return lines[i]; }
    int entryCount() const override { return static_cast<int>(starts.size()); }
    std::size_t entryStart(int k) const override {
      return static_cast<std::size_t>(starts[static_cast<std::size_t>(k - 1)]);
    }
  };
  // Drops the selection and the mark that no longer fit the entries; true if one did not.
  bool fitSelection();

  OwnLines own_;
  const LineSource* source_ = &own_;
  std::vector<std::string> pending_;
  bool keepsEntries_ = false;
  int selected_ = 0;
  int marked_ = 0;
};

class Button : public Control {
 public:
  Button(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::Button, std::move(n), p, std::move(t), r) {}
  Handler OnClick;
  void click();
  // The default button of its window: the one that Enter presses.
  bool isDefault() const { return default_; }
  void setDefault(bool on) { default_ = on; }
  // The cancel button of its window: the one that Escape presses.
  bool isCancel() const { return cancel_; }
  void setCancel(bool on) { cancel_ = on; }

 private:
  bool default_ = false;
  bool cancel_ = false;
};

// Its click handler runs whenever the state really changes, by the user or by code.
class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::CheckBox, std::move(n), p, std::move(t), r) {}
  Handler OnClick;
  bool checked() const { return checked_; }
  void setChecked(bool on);
  // A state given back by code, as it was: no click handler runs.
  void setCheckedQuietly(bool on);

 private:
  bool checked_ = false;
};

// Checking one unchecks the other radio buttons of the same container.
class RadioButton : public Control {
 public:
  RadioButton(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::RadioButton, std::move(n), p, std::move(t), r) {}
  Handler OnClick;
  bool checked() const { return checked_; }
  void setChecked(bool on);
  // A state given back by code, as it was: no click handler runs, the others stay.
  void setCheckedQuietly(bool on) { setCheckedAlone(on); }

 private:
  void setCheckedAlone(bool on);
  bool checked_ = false;
};

// Items with one chosen index; -1 is no item.
class ItemList : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& items() const { return items_; }
  int itemIndex() const { return index_; }
  // Set by code: no change event.
  void setItemIndex(int index);
  void clearItems();
  void addItem(std::string item);
  void setItems(std::vector<std::string> items);

 protected:
  virtual void indexChanged() {}

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

// Pick-only: its text is always the chosen item's or empty.
class ComboBox : public ItemList {
 public:
  ComboBox(Form& f, std::string n, Control* p, std::string t, Rect r)
      : ItemList(f, Kind::ComboBox, std::move(n), p, std::move(t), r) {}
  Handler OnChange;
  // Empties items, index and text.
  void clear();
  // A text not among the items empties the choice.
  void setText(std::string text) override;
  // The user's pick: always fires OnChange, even for the item already chosen.
  void pick(int index);

 protected:
  void indexChanged() override;
};

class ListBox : public ItemList {
 public:
  ListBox(Form& f, std::string n, Control* p, std::string t, Rect r)
      : ItemList(f, Kind::ListBox, std::move(n), p, std::move(t), r) {}
  Handler OnClick;
  void pick(int index);
};

class StringGrid : public Control {
 public:
  StringGrid(Form& f, std::string n, Control* p, Rect r, int cols, int rows);
  // Told after the user's edit of a cell (column, row), not after a change by code.
  std::function<void(int col, int row)> OnSetEditText;
  int colCount() const { return static_cast<int>(cells_.size()); }
  int rowCount() const { return rows_; }
  void setRowCount(int rows);
  const std::vector<int>& colWidths() const { return widths_; }
  void setColWidths(std::vector<int> widths) { widths_ = std::move(widths); }
  // Columns from `first` on hold numbers, shown right-aligned.
  bool numbers(int col) const { return col >= numbersFrom_; }
  void setNumbersFrom(int first) { numbersFrom_ = first; }
  // Columns from `first` on are shown to the user, who cannot type into them.
  bool readOnly(int col) const { return col >= readOnlyFrom_; }
  void setReadOnlyFrom(int first) { readOnlyFrom_ = first; }
  // Rows belong to the name in their column 0: the user types only beside a name, and
  // never the name itself.
  void setNamedRows(bool on) { namedRows_ = on; }
  // Whether the user may type into the cell.
  bool editable(int col, int row) const;
  // Inline: the limits read thousands of cells.
  const std::string& cell(int col, int row) const {
    if (!inside(col, row)) return kNoCell;
    const auto& column = cells_[static_cast<std::size_t>(col)];
    const auto r = static_cast<std::size_t>(row);
    return r < column.size() ? column[r] : kNoCell;
  }
  void setCell(int col, int row, std::string_view text);
  // The rows from the first that may hold a text in the column: every row from there on is
  // empty. Most of a grid's rows are: a loop over the named rows stops here.
  int rowsHeld(int col) const {
    return col >= 0 && col < colCount()
               ? static_cast<int>(cells_[static_cast<std::size_t>(col)].size())
               : 0;
  }
  // The header a person reads above each column (the labels and check boxes over the
  // grid); a cell is named by its column's and its row's.
  const std::string& columnName(int col) const;
  void setColumnNames(std::vector<std::string> names) { columnNames_ = std::move(names); }
  // What a column's cells hold, shown when the pointer rests on one.
  const std::string& columnHint(int col) const;
  void setColumnHints(std::vector<std::string> hints) { columnHints_ = std::move(hints); }
  // A cell the view marks out, with a hint that says why; empty: not marked.
  const std::string& mark(int col, int row) const;
  void setMark(int col, int row, std::string_view why);
  // Every cell and mark emptied, the rows kept: told to the view as one change of the whole
  // grid, not one per cell.
  void emptyCells();

 private:
  bool inside(int col, int row) const {
    return col >= 0 && row >= 0 && col < colCount() && row < rows_;
  }
  // A marked cell; `why` indexes the grid's few mark texts.
  struct Marked {
    int col;
    int row;
    std::size_t why;
    // By column, then row.
    bool operator<(const Marked& other) const {
      return col != other.col ? col < other.col : row < other.row;
    }
  };
  std::vector<Marked>::iterator markedAt(int col, int row);
  // The text of a cell outside the grid or not written.
  static const std::string kNoCell;

  // [column][row]: a column keeps its rows up to the last one written, the rows below read
  // as empty. Most rows of a grid are never written: they cost no memory at the start.
  std::vector<std::vector<std::string>> cells_;
  // Marks are rare (a doubtful limit) and of a few texts: kept beside the cells, not in
  // each, sorted by column and row.
  std::vector<Marked> marks_;
  std::vector<std::string> markTexts_;
  std::vector<std::string> columnNames_;
  std::vector<std::string> columnHints_;
  std::vector<int> widths_;
  int rows_;
  int numbersFrom_ = 1 << 16;
  int readOnlyFrom_ = 1 << 16;
  bool namedRows_ = false;
};

class TabSheet : public Control {
 public:
  TabSheet(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::TabSheet, std::move(n), p, std::move(t), r) {}
};

// Its tabs are the TabSheet children; only the active sheet shows its controls.
class PageControl : public Control {
 public:
  // Tabs only show another sheet.
  PageControl(Form& f, std::string n, Control* p, std::string t, Rect r)
      : Control(f, Kind::PageControl, std::move(n), p, std::move(t), r) {
    setRole(Role::Navigation);
  }
  Handler OnChange;
  std::vector<TabSheet*> pages() const;
  int activePageIndex() const { return active_; }
  void setActivePageIndex(int index);
  void pick(int index);

 private:
  int active_ = 0;
};

// What a Pick of a list or tab control chooses among: the items of a combo box, list box
// or drive list, the captions of a page control's tabs; its index is one of these. A
// list's own items, not a copy (it is asked at every choice); a page control's captions
// are put into `captions`.
const std::vector<std::string>& pickItems(const Control& c, std::vector<std::string>& captions);

// A list of the subfolders around one folder; the highlighted entry is its folder.
class FolderList : public Control {
 public:
  FolderList(Form& f, std::string n, Control* p, Rect r)
      : Control(f, Kind::FolderList, std::move(n), p, "", r) {}
  // Whenever the folder really changes, by the user or by code.
  Handler OnChange;
  const std::string& folder() const { return folder_; }
  void setFolder(std::string folder);
  // The drive whose folders the list shows: empty while its dialog is closed, when the
  // list holds nothing of the file system.
  const std::string& root() const { return root_; }
  void setRoot(std::string root);

 private:
  std::string folder_;
  std::string root_;
};

// The roots that a folder list can show; choosing one shows its folders.
class DriveList : public ItemList {
 public:
  DriveList(Form& f, std::string n, Control* p, Rect r)
      : ItemList(f, Kind::DriveList, std::move(n), p, "", r) {}
  FolderList* folderList = nullptr;
  void pick(int index);
};

class MenuItem : public Control {
 public:
  MenuItem(Form& f, std::string n, Control* p, std::string t)
      : Control(f, Kind::MenuItem, std::move(n), p, std::move(t), Rect{}) {}
  Handler OnClick;
  // The item asks for the note of the entry selected in its group's log: the view asks
  // the user and performs the note itself (a `note` action); the item is never chosen.
  bool asksNote() const { return asksNote_; }
  void setAsksNote(bool on) { asksNote_ = on; }

 private:
  bool asksNote_ = false;
};

// The longest note of an entry, in characters.
inline constexpr std::size_t kNoteChars = 80;

// The log of added entries of the group around `c` (c itself, or the group box of the
// panel it stands in); nullptr when that group keeps none.
Memo* entryLogOf(Control& c);

class PopupMenu : public Control {
 public:
  PopupMenu(Form& f, std::string n, Control* p)
      : Control(f, Kind::PopupMenu, std::move(n), p, "", Rect{}) {}
  std::vector<MenuItem*> items() const;
};

}  // namespace ui
