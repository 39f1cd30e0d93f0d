/*
 * Turns a user action into one line of document text in two stages. said() copies what the line
 * needs out of the live action and its controls into a Said, and lineOf() later formats that Said
 * without touching a control. Because the lookups by item text and row name happen in the first
 * stage, said() has to run before the action changes the list or grid.
 */
#include "document/Serialise.h"

#include <algorithm>

#include "document/Grammar.h"
#include "ui/Controls.h"

namespace document {

namespace {

// A word bare where the parser reads it back as the same text, quoted otherwise.
std::string word(const std::string& text) {
  // An empty text has to be quoted, or the line would lose that word; testing for it first also
  // guards the read of text[0].
  const bool bare =
      !text.empty() && text[0] != '#' && std::none_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\r' || c == '\n';
      });
  return bare ? text : quoted(text);
}

Said of(ui::ActionKind kind, const ui::Control& control) {
  return Said{.kind = kind, .form = control.form().name(), .control = control.name()};
}

// Sets either number or text, and lineOf() tells them apart by number staying -1. With items A, B,
// A, index 2 gives #2 and index 1 gives "B". The index must already be valid for the list.
void sayItem(const ui::Control& c, int index, Said& s) {
  std::vector<std::string> captions;
  const std::vector<std::string>& items = ui::pickItems(c, captions);
  const std::string& text = items[static_cast<std::size_t>(index)];
  const bool unique = std::count(items.begin(), items.end(), text) == 1;
  if (!unique || (!text.empty() && text[0] == '#')) {
    s.number = index;
  } else {
    s.text = text;
  }
}

// The row number is kept even when a name is found, but lineOf() uses it only while rowName is
// empty. The count includes the row itself: with names X, Y, X, row 2 gets occurrence 2 and is
// written "X" #2.
void sayRow(const ui::StringGrid& grid, int col, int row, Said& s) {
  s.number = row;
  const std::string& name = grid.cell(0, row);
  if (col < 1 || name.empty()) return;
  s.rowName = name;
  for (int r = 0; r <= row; ++r) {
    if (grid.cell(0, r) == name) ++s.occurrence;
  }
}

}  // namespace

std::string fullName(const ui::Control& control) {
  return control.form().name() + "." + control.name();
}

std::optional<Said> said(const ui::Action& a) {
  switch (a.kind) {
    case ui::ActionKind::Pick: {
      Said s = of(a.kind, *a.target);
      sayItem(*a.target, a.index, s);
      return s;
    }
    case ui::ActionKind::Type:
    case ui::ActionKind::Popup: {
      Said s = of(a.kind, *a.target);
      s.text = a.text;
      return s;
    }
    case ui::ActionKind::Click:
      return of(a.kind, *a.target);
    case ui::ActionKind::Cell: {
      Said s = of(a.kind, *a.target);
      s.col = a.col;
      s.text = a.text;
      // The cast is unchecked, so a Cell action must target a StringGrid.
      sayRow(static_cast<const ui::StringGrid&>(*a.target), a.col, a.row, s);
      return s;
    }
    case ui::ActionKind::Activate:
    case ui::ActionKind::Close:
      // These kinds carry their window in a.form, so target is not read and control stays empty.
      return Said{.kind = a.kind, .form = a.form->name()};
    case ui::ActionKind::Entry:
    case ui::ActionKind::Note: {
      // Named by the group box, whose log it is.
      Said s = of(a.kind, *a.target->parent());
      s.number = a.index;
      s.text = a.text;
      return s;
    }
    case ui::ActionKind::Folder:
      break;
  }
  return std::nullopt;
}

std::string lineOf(const Said& s) {
  const std::string name = s.form + "." + s.control;
  switch (s.kind) {
    case ui::ActionKind::Pick:
      return "select " + name + " " +
             (s.number >= 0 ? "#" + std::to_string(s.number) : quoted(s.text));
    case ui::ActionKind::Type:
      return "type " + name + " " + word(s.text);
    case ui::ActionKind::Click:
      return "click " + name;
    case ui::ActionKind::Popup:
      return "popup " + name + " " + word(s.text);
    case ui::ActionKind::Cell: {
      std::string row = std::to_string(s.number);
      if (!s.rowName.empty()) {
        // The first row of a name gets no suffix.
        row = quoted(s.rowName) + (s.occurrence > 1 ? " #" + std::to_string(s.occurrence) : "");
      }
      return "cell " + name + " " + std::to_string(s.col) + " " + row + " " + word(s.text);
    }
    case ui::ActionKind::Activate:
      return "activate " + s.form;
    case ui::ActionKind::Close:
      return "close " + s.form;
    case ui::ActionKind::Entry:
      return "entry " + name + " " + std::to_string(s.number);
    case ui::ActionKind::Note:
      // Always quoted: the empty note that removes one is a word too.
      return "note " + name + " " + std::to_string(s.number) + " " + quoted(s.text);
    case ui::ActionKind::Folder:
      break;
  }
  return {};
}

}  // namespace document
