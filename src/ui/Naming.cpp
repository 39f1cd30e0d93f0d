/*
 * Works out the name a control or grid cell goes by, from the texts its form holds at the time of
 * the call. A name starts as the control's declared name, caption or label text and is then
 * compared with the names in the same scope: the nearest named group around it, or the form. On a
 * clash, the nearest context or tab caption is appended to all but one of the sharers. Nothing is
 * cached, so a name can change when a caption or a grid's column 0 does.
 */
#include "ui/Naming.h"

#include "ui/Form.h"

namespace ui {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kApart = " — ";

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

// Kinds named by their own text(). For others it can be content, such as a combo box's chosen
// item, so a kind not listed here goes by its label.
bool captioned(Kind kind) {
  switch (kind) {
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::Button:
    case Kind::TabSheet:
    case Kind::GroupBox:
    case Kind::MenuItem:
      return true;
    default:
      return false;
  }
}

// The name before it is told apart.
std::string ownName(const Control& c) {
  if (!c.declaredName().empty()) return c.declaredName();
  if (c.kind() == Kind::Label || c.kind() == Kind::Form || c.kind() == Kind::PopupMenu) return {};
  if (captioned(c.kind())) return trimmed(c.text());
  const Label* label = labelOf(c);
  if (label == nullptr) return {};
  const std::string& text = label->text();
  // Without a colon, find gives npos and substr keeps the whole text.
  return trimmed(std::string_view(text).substr(0, text.find(':')));
}

// Where a name must be unique: the named group the control is in, or its window.
const Control& scopeOf(const Control& c) {
  // Starts at the parent, so a named group is compared with its neighbours, not with its own
  // contents.
  for (const Control* p = c.parent(); p != nullptr; p = p->parent()) {
    if (p->kind() == Kind::GroupBox && !p->declaredName().empty()) return *p;
  }
  return c.form();
}

std::string contextOf(const Control& c, const Control& scope) {
  // Starts at the control itself and stops before the scope, whose context would not tell its
  // members apart. The nearest level wins.
  for (const Control* p = &c; p != nullptr && p != &scope; p = p->parent()) {
    if (!p->context().empty()) return p->context();
    if (p->kind() == Kind::TabSheet) return lowerFirst(trimmed(p->text()));
  }
  return {};
}

std::string apart(const Control& c, const std::string& name) {
  const std::string context = contextOf(c, scopeOf(c));
  // Without a context the name comes back unchanged, so sharers can still end up with equal names.
  return context.empty() ? name : name + std::string(kApart) + context;
}

bool holdsRow(const StringGrid& grid, const std::string& column, const std::string& substance) {
  // Column 0 holds the row names, so the search starts at 1. The substance must not be empty, or
  // unwritten cells would match it.
  for (int col = 1; col < grid.colCount(); ++col) {
    if (grid.columnName(col) != column) continue;
    for (int row = 0; row < grid.rowCount(); ++row) {
      if (grid.cell(0, row) == substance) return true;
    }
  }
  return false;
}

}  // namespace

const Label* labelOf(const Control& control) {
  if (control.parent() == nullptr) return nullptr;
  for (const Control* c : control.parent()->children()) {
    if (c->kind() != Kind::Label) continue;
    const auto& label = static_cast<const Label&>(*c);
    // The empty test keeps a plain title label from matching a control whose name is empty.
    if (!label.focusName().empty() && label.focusName() == control.name()) return &label;
  }
  return nullptr;
}

std::string lowerFirst(std::string_view text) {
  std::string out(text);
  if (out.size() < 2) return out;
  const auto b0 = static_cast<unsigned char>(out[0]);
  const auto b1 = static_cast<unsigned char>(out[1]);
  // UTF-8 of А..Я is D0 90..D0 AF; а..п is D0 B0..D0 BF, р..я is D1 80..D1 8F; Ё is D0 81.
  if (b0 == 0xD0 && b1 >= 0x90 && b1 <= 0x9F) {
    out[1] = static_cast<char>(b1 + 0x20);
  } else if (b0 == 0xD0 && b1 >= 0xA0 && b1 <= 0xAF) {
    // The lower-case half crosses into the next lead byte, so both bytes change: Р, D0 A0, becomes
    // D1 80.
    out[0] = static_cast<char>(0xD1);
    out[1] = static_cast<char>(b1 - 0x20);
  } else if (b0 == 0xD0 && b1 == 0x81) {
    out[0] = static_cast<char>(0xD1);
    out[1] = static_cast<char>(0x91);
  } else if (b0 >= 'A' && b0 <= 'Z') {
    out[0] = static_cast<char>(b0 - 'A' + 'a');
  }
  return out;
}

std::string nameOf(const Control& control) {
  std::string name = ownName(control);
  if (name.empty()) return name;
  // Of the controls that share the name, the one that the name says alone (the group of a
  // medium named by the medium) keeps it bare, else the first declared.
  const Control& scope = scopeOf(control);
  const Control* bare = nullptr;
  int sharing = 0;
  for (const auto& c : control.form().controls()) {
    if (c->kind() == Kind::Label || &scopeOf(*c) != &scope || ownName(*c) != name) continue;
    ++sharing;
    const bool own = contextOf(*c, scope) == lowerFirst(name);
    // With "Отходы" declared first in context "вода" and again in "отходы", the second takes over
    // the bare name and the first becomes "Отходы — вода".
    if (bare == nullptr || (own && contextOf(*bare, scope) != lowerFirst(name))) bare = c.get();
  }
  return sharing < 2 || bare == &control ? name : apart(control, name);
}

std::string cellName(const StringGrid& grid, int col, int row) {
  const std::string& column = grid.columnName(col);
  const std::string& substance = grid.cell(0, row);
  std::string name =
      column + ", " + (substance.empty() ? "строка " + std::to_string(row + 1) : substance);
  if (substance.empty()) return name;
  const Control& scope = scopeOf(grid);
  for (const auto& c : grid.form().controls()) {
    // Only grids declared earlier count, so the first grid with this column and substance keeps
    // the plain name.
    if (c.get() == &grid) break;
    if (c->kind() == Kind::StringGrid && &scopeOf(*c) == &scope &&
        holdsRow(static_cast<const StringGrid&>(*c), column, substance)) {
      return apart(grid, name);
    }
  }
  return name;
}

std::string placeOf(const Control& control) {
  const Control& scope = scopeOf(control);
  // scopeOf falls back to the form, which here means that no named group surrounds the control.
  return &scope == &control.form() ? std::string() : nameOf(scope);
}

bool isInput(Kind kind) {
  switch (kind) {
    case Kind::Edit:
    case Kind::ComboBox:
    case Kind::ListBox:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::StringGrid:
    case Kind::DriveList:
    case Kind::FolderList:
      return true;
    default:
      return false;
  }
}

}  // namespace ui
