/*
 * Each change here follows one pattern: the state is set, observers are told through `notify`, and
 * only then does a control's own handler run, so both find the new value. Most setters return
 * without a notice when the value is the one already held. The user's paths (`pick`, `pickEntry`,
 * `click`) build on those setters and add the handler, while check boxes, radio buttons and folder
 * lists run theirs from the setter itself. A memo reads its entries through `source_`, which
 * points either at its own lines or at an outside source.
 */
#include "ui/Controls.h"

#include <algorithm>

#include "ui/Form.h"

namespace ui {

// Looked up by name among the label's siblings at each call, so the control may be declared after
// its label.
Control* Label::focusControl() const {
  if (focusName_.empty() || parent() == nullptr) return nullptr;
  const auto& beside = parent()->children();
  const auto found = std::find_if(beside.begin(), beside.end(),
                                  [this](const Control* c) { return c->name() == focusName_; });
  return found == beside.end() ? nullptr : *found;
}

// The base gets an empty text: handed the real one, `setText` could take it as unchanged and
// return before splitting it into lines.
Memo::Memo(Form& f, std::string n, Control* p, std::string t, Rect r)
    : Control(f, Kind::Memo, std::move(n), p, "", r) {
  Memo::setText(std::move(t));
}

std::vector<std::string> Memo::lines() const {
  std::vector<std::string> lines;
  lines.reserve(lineCount());
  for (std::size_t i = 0; i < lineCount(); ++i) lines.push_back(line(i));
  return lines;
}

void Memo::clear() {
  setEntries({}, {});
}

// The line list, not the text, decides whether a break goes first: after one empty line the text
// is still empty, and adding "a" must give "\r\na", which is two lines.
void Memo::add(std::string line) {
  // Appended in place: a long log must not be copied for every line.
  if (!own_.lines.empty()) appendTextQuietly("\r\n");
  appendTextQuietly(line);
  own_.lines.push_back(std::move(line));
  notify(Prop::LineAppended, static_cast<int>(own_.lines.size()) - 1);
}

void Memo::addEntry(std::string first, std::span<const std::string> more) {
  // Room for the whole entry at once, the log's text and lines growing as they would by
  // doubling: a log of many entries is neither copied at every line nor at every entry.
  std::size_t bytes = first.size() + 2 * (more.size() + 1);
  for (const std::string& line : more) bytes += line.size();
  reserveText(text().size() + bytes);
  std::vector<std::string>& lines = own_.lines;
  const std::size_t count = lines.size() + 1 + more.size();
  // `reserve` may give just what is asked, so the doubling is done by hand: 8 lines in a capacity
  // of 8 and an entry of 3 ask for 16, not 11.
  if (count > lines.capacity()) lines.reserve(std::max(count, 2 * lines.capacity()));
  // Comes before the first line goes in, while the line count is still the index that line will
  // get.
  beginEntry();
  add(std::move(first));
  for (const std::string& line : more) add(line);
}

void Memo::setText(std::string text) {
  // The same text without entries or a selection: nothing changes, as for any control
  // (a memo's text is set again most often to what it holds already).
  if (source_ == &own_ && text == this->text() && own_.starts.empty() && selected_ == 0 &&
      marked_ == 0) {
    return;
  }
  source_ = &own_;
  own_.lines.clear();
  std::size_t start = 0;
  // An empty text gives no lines, but a final break gives an empty last one: "a\r\n" becomes "a"
  // and "". The text itself keeps its breaks as they were given.
  while (!text.empty() && start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    own_.lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  setTextQuietly(std::move(text));
  // A text of its own holds no entries.
  own_.starts.clear();
  // Noted before the reset, so that a Selection notice goes out only if there was something to
  // drop.
  const bool selection = selected_ != 0 || marked_ != 0;
  selected_ = 0;
  marked_ = 0;
  notify(Prop::Lines);
  if (selection) notify(Prop::Selection);
}

void Memo::setEntries(std::vector<std::string> lines, std::vector<int> starts) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != lines.data()) text += "\r\n";
    text += line;
  }
  source_ = &own_;
  own_.lines = std::move(lines);
  setTextQuietly(std::move(text));
  own_.starts = std::move(starts);
  sourceReplaced();
}

// The source is kept by pointer and not owned, so it must outlive its use here. Null brings the
// memo back to its own lines, which are empty by then.
void Memo::setSource(const LineSource* source) {
  own_ = OwnLines{};
  setTextQuietly({});
  source_ = source != nullptr ? source : &own_;
  sourceReplaced();
}

// A number past the last entry falls to 0, not to the last entry: with 3 entries left, a selected
// entry 5 means no selection.
bool Memo::fitSelection() {
  const bool unfit = selected_ > entryCount() || marked_ > entryCount();
  if (selected_ > entryCount()) selected_ = 0;
  if (marked_ > entryCount()) marked_ = 0;
  return unfit;
}

void Memo::sourceReplaced(int first, int replaced) {
  // Both set before either is told, so that a view never reads lines and entries apart.
  const bool unfit = fitSelection();
  notify(Prop::Lines, first, replaced);
  if (unfit) notify(Prop::Selection);
}

void Memo::sourceAppended(int count) {
  const auto total = static_cast<int>(lineCount());
  for (int i = total - count; i < total; ++i) notify(Prop::LineAppended, i);
}

int Memo::entryOfLine(int line) const {
  // The last entry that starts at or before the line.
  int low = 0;
  int high = entryCount();
  while (low < high) {
    // Rounded up, since `low = mid` must make progress: with low 2 and high 3, rounding down would
    // give 2 for ever.
    const int mid = (low + high + 1) / 2;
    if (line >= 0 && source_->entryStart(mid) <= static_cast<std::size_t>(line)) {
      low = mid;
    } else {
      high = mid - 1;
    }
  }
  return low;
}

// First line and number of lines. The last entry has no successor and runs to the end of the memo:
// with starts 0, 3 and 7 in 9 lines, entry 2 is {3, 4} and entry 3 is {7, 2}.
std::pair<int, int> Memo::entryLines(int k) const {
  if (k < 1 || k > entryCount()) return {0, 0};
  const auto first = static_cast<int>(source_->entryStart(k));
  const auto end = static_cast<int>(k < entryCount() ? source_->entryStart(k + 1) : lineCount());
  return {first, end - first};
}

void Memo::setSelectedEntry(int k) {
  if (k < 0 || k > entryCount()) k = 0;
  if (k == selected_) return;
  selected_ = k;
  notify(Prop::Selection);
}

// The handler runs even when the entry was selected already.
void Memo::pickEntry(int k) {
  setSelectedEntry(k);
  if (OnSelectEntry) OnSelectEntry();
}

void Memo::setMarkedEntry(int k) {
  if (k < 0 || k > entryCount()) k = 0;
  if (k == marked_) return;
  marked_ = k;
  notify(Prop::Selection);
}

void Memo::setPending(std::vector<std::string> lines) {
  if (lines == pending_) return;
  pending_ = std::move(lines);
  notify(Prop::Pending);
}

// Stops at the nearest group box and looks only at its direct children: if that group has no such
// memo, outer groups are not tried.
Memo* entryLogOf(Control& c) {
  Control* group = &c;
  while (group != nullptr && group->kind() != Kind::GroupBox) group = group->parent();
  if (group == nullptr) return nullptr;
  for (Control* child : group->children()) {
    if (child->kind() == Kind::Memo && static_cast<Memo*>(child)->keepsEntries()) {
      return static_cast<Memo*>(child);
    }
  }
  return nullptr;
}

void Button::click() {
  if (OnClick) OnClick();
}

// Runs `OnClick` on a change made by code too; `setCheckedQuietly` is the way to avoid that.
void CheckBox::setChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  notify(Prop::Checked);
  if (OnClick) OnClick();
}

void CheckBox::setCheckedQuietly(bool on) {
  if (on == checked_) return;
  checked_ = on;
  notify(Prop::Checked);
}

void RadioButton::setCheckedAlone(bool on) {
  if (on == checked_) return;
  checked_ = on;
  notify(Prop::Checked);
}

// The siblings are cleared first, so no observer sees two buttons of one container checked. Only
// the button switched on runs its `OnClick`.
void RadioButton::setChecked(bool on) {
  if (on == checked_) return;
  if (on && parent() != nullptr) {
    for (Control* sibling : parent()->children()) {
      if (sibling != this && sibling->kind() == Kind::RadioButton) {
        static_cast<RadioButton*>(sibling)->setCheckedAlone(false);
      }
    }
  }
  setCheckedAlone(on);
  if (on && OnClick) OnClick();
}

void ItemList::setItemIndex(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  const bool changed = index != index_;
  index_ = index;
  // Called even for an unchanged index, and before the ItemIndex notice, so that a combo box's
  // text already matches when that notice arrives.
  indexChanged();
  if (changed) notify(Prop::ItemIndex);
}

// The choice goes with the items and gets no ItemIndex notice: whoever handles Items must read the
// index again.
void ItemList::clearItems() {
  items_.clear();
  index_ = -1;
  notify(Prop::Items);
  indexChanged();
}

void ItemList::addItem(std::string item) {
  items_.push_back(std::move(item));
  notify(Prop::ItemAdded, static_cast<int>(items_.size()) - 1);
}

void ItemList::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  index_ = -1;
  notify(Prop::Items);
  indexChanged();
}

void ComboBox::indexChanged() {
  const int i = itemIndex();
  // The base version on purpose: `ComboBox::setText` would call `setItemIndex`, which leads back
  // here without end.
  Control::setText(i >= 0 ? items()[i] : std::string());
}

void ComboBox::clear() {
  clearItems();
}

void ComboBox::setText(std::string text) {
  // Emptying the text empties the choice, even where an item is empty.
  if (text.empty()) {
    setItemIndex(-1);
    return;
  }
  const auto& all = items();
  const auto found = std::find(all.begin(), all.end(), text);
  // The text can only be an item's or empty: with items "A" and "B", setting "C" leaves no choice
  // and an empty text. Among equal items the first is chosen.
  setItemIndex(found == all.end() ? -1 : static_cast<int>(found - all.begin()));
}

void ComboBox::pick(int index) {
  setItemIndex(index);
  if (OnChange) OnChange();
}

void ListBox::pick(int index) {
  setItemIndex(index);
  if (OnClick) OnClick();
}

// Cells are stored by column, and a column starts with no rows kept, whatever `rows` says.
StringGrid::StringGrid(Form& f, std::string n, Control* p, Rect r, int cols, int rows)
    : Control(f, Kind::StringGrid, std::move(n), p, "", r),
      cells_(static_cast<std::size_t>(cols)),
      widths_(static_cast<std::size_t>(cols), 64),
      rows_(rows) {}

// Growing stores nothing. Shrinking cuts the cells and marks below the new end, so that they do
// not come back if the grid grows again.
void StringGrid::setRowCount(int rows) {
  if (rows == rows_ || rows < 0) return;
  rows_ = rows;
  for (auto& column : cells_) {
    if (column.size() > static_cast<std::size_t>(rows)) {
      column.resize(static_cast<std::size_t>(rows));
    }
  }
  std::erase_if(marks_, [rows](const Marked& m) { return m.row >= rows; });
  notify(Prop::GridSize);
}

bool StringGrid::editable(int col, int row) const {
  if (readOnly(col)) return false;
  // With named rows, column 0 holds the names and is not edited, and a row without a name takes no
  // input.
  return !namedRows_ || (col > 0 && !cell(0, row).empty());
}

// Not a static of cell(): the guard of its first use would be checked at every read of a
// cell.
const std::string StringGrid::kNoCell;

namespace {

const std::string& textAt(const std::vector<std::string>& texts, int index) {
  static const std::string none;
  if (index < 0 || index >= static_cast<int>(texts.size())) return none;
  return texts[static_cast<std::size_t>(index)];
}

}  // namespace

const std::string& StringGrid::columnName(int col) const {
  return textAt(columnNames_, col);
}

const std::string& StringGrid::columnHint(int col) const {
  return textAt(columnHints_, col);
}

void StringGrid::setCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= colCount()) return;
  // Happens before the test for an empty text: writing "" to row 9 of a 4-row grid still makes it
  // 10 rows, with a GridSize notice but no Cell notice.
  if (row >= rows_) setRowCount(row + 1);
  auto& column = cells_[static_cast<std::size_t>(col)];
  const auto r = static_cast<std::size_t>(row);
  if (r >= column.size()) {
    if (text.empty()) return;  // a row not kept reads as empty already
    // Copied first: the text may be a cell of this column, which the growth moves. Rows are
    // mostly written in order: the column grows by one, as a vector grows.
    std::string copy(text);
    column.resize(r);
    column.push_back(std::move(copy));
  } else {
    if (column[r] == text) return;
    column[r] = text;
  }
  notify(Prop::Cell, col, row);
}

// `marks_` stays sorted for this search. It gives the cell's mark or, if there is none, the place
// to insert one.
std::vector<StringGrid::Marked>::iterator StringGrid::markedAt(int col, int row) {
  return std::lower_bound(marks_.begin(), marks_.end(), Marked{col, row, 0});
}

const std::string& StringGrid::mark(int col, int row) const {
  const auto m = std::lower_bound(marks_.begin(), marks_.end(), Marked{col, row, 0});
  return m != marks_.end() && m->col == col && m->row == row ? markTexts_[m->why] : kNoCell;
}

void StringGrid::setMark(int col, int row, std::string_view why) {
  if (!inside(col, row) || mark(col, row) == why) return;
  const auto m = markedAt(col, row);
  if (why.empty()) {
    // `m` is surely this cell's mark: an unmarked cell reads as empty and has returned above.
    marks_.erase(m);
  } else {
    // Equal texts are stored once and marks hold their index. Texts are not removed when a mark
    // goes, as that would shift the indexes of the others.
    auto text = std::find(markTexts_.begin(), markTexts_.end(), why);
    if (text == markTexts_.end()) text = markTexts_.emplace(markTexts_.end(), why);
    const auto index = static_cast<std::size_t>(text - markTexts_.begin());
    if (m != marks_.end() && m->col == col && m->row == row) {
      m->why = index;
    } else {
      marks_.insert(m, Marked{col, row, index});
    }
  }
  notify(Prop::CellMark, col, row);
}

// The row count stays. What was there is noted before it is cleared, so emptying an empty grid
// tells no one.
void StringGrid::emptyCells() {
  bool written = !marks_.empty();
  for (auto& column : cells_) {
    written = written || std::any_of(column.begin(), column.end(),
                                     [](const std::string& text) { return !text.empty(); });
    column.clear();
  }
  marks_.clear();
  // The view's binder shows the whole grid again on any change but a single cell's.
  if (written) notify(Prop::GridSize);
}

std::vector<TabSheet*> PageControl::pages() const {
  std::vector<TabSheet*> sheets;
  for (Control* c : children()) {
    if (c->kind() == Kind::TabSheet) sheets.push_back(static_cast<TabSheet*>(c));
  }
  return sheets;
}

// For a page control the result refers to the caller's `captions`, which must live as long as it
// is used; otherwise it is the control's own list and `captions` is left alone.
const std::vector<std::string>& pickItems(const Control& c, std::vector<std::string>& captions) {
  if (c.kind() != Kind::PageControl) return static_cast<const ItemList&>(c).items();
  captions.clear();
  for (const TabSheet* page : static_cast<const PageControl&>(c).pages()) {
    captions.push_back(page->text());
  }
  return captions;
}

void PageControl::setActivePageIndex(int index) {
  if (index == active_) return;
  active_ = index;
  notify(Prop::ItemIndex);
}

void PageControl::pick(int index) {
  // Compared before the setter overwrites `active_`. Unlike a list's `pick`, choosing the active
  // tab again runs no handler.
  const bool changed = index != active_;
  setActivePageIndex(index);
  if (changed && OnChange) OnChange();
}

void FolderList::setFolder(std::string folder) {
  if (folder == folder_) return;
  folder_ = std::move(folder);
  notify(Prop::Folder);
  if (OnChange) OnChange();
}

// Leaves the highlighted folder as it is and runs no `OnChange`.
void FolderList::setRoot(std::string root) {
  if (root == root_) return;
  root_ = std::move(root);
  notify(Prop::Folder);
}

void DriveList::pick(int index) {
  setItemIndex(index);
  if (folderList == nullptr || index < 0) return;
  // Root before folder, since `setFolder` runs `OnChange`, whose handler then finds the new root.
  // Picking the same drive again takes the highlight back to its root.
  folderList->setRoot(items()[index]);
  folderList->setFolder(items()[index]);
}

std::vector<MenuItem*> PopupMenu::items() const {
  std::vector<MenuItem*> all;
  // The cast is unchecked, so a popup menu may have only menu items as children.
  for (Control* c : children()) all.push_back(static_cast<MenuItem*>(c));
  return all;
}

}  // namespace ui
