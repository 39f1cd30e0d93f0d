#include "document/Serialise.h"

#include <algorithm>

#include "document/Grammar.h"

namespace document {

namespace {

// A word bare where the parser reads it back as the same text, quoted otherwise.
std::string word(const std::string& text) {
  const bool bare =
      !text.empty() && text[0] != '#' && std::none_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '"' || c == '\\' || c == '\r' || c == '\n';
      });
  return bare ? text : quoted(text);
}

std::string itemWord(const ui::Control& c, int index) {
  const std::vector<std::string> items = ui::pickItems(c);
  const std::string& text = items[static_cast<std::size_t>(index)];
  const bool unique = std::count(items.begin(), items.end(), text) == 1;
  if (!unique || (!text.empty() && text[0] == '#')) return "#" + std::to_string(index);
  return quoted(text);
}

std::string rowWords(const ui::StringGrid& grid, int col, int row) {
  const std::string& name = grid.cell(0, row);
  if (col < 1 || name.empty()) return std::to_string(row);
  int k = 0;
  for (int r = 0; r <= row; ++r) {
    if (grid.cell(0, r) == name) ++k;
  }
  return quoted(name) + (k > 1 ? " #" + std::to_string(k) : "");
}

}  // namespace

std::string fullName(const ui::Control& control) {
  return control.form().name() + "." + control.name();
}

std::optional<std::string> serialise(const ui::Action& a) {
  switch (a.kind) {
    case ui::ActionKind::Pick:
      return "select " + fullName(*a.target) + " " + itemWord(*a.target, a.index);
    case ui::ActionKind::Type:
      return "type " + fullName(*a.target) + " " + word(a.text);
    case ui::ActionKind::Click:
      return "click " + fullName(*a.target);
    case ui::ActionKind::Popup:
      return "popup " + fullName(*a.target) + " " + word(a.text);
    case ui::ActionKind::Cell: {
      const auto& grid = static_cast<const ui::StringGrid&>(*a.target);
      return "cell " + fullName(grid) + " " + std::to_string(a.col) + " " +
             rowWords(grid, a.col, a.row) + " " + word(a.text);
    }
    case ui::ActionKind::Activate:
      return "activate " + a.form->name();
    case ui::ActionKind::Close:
      return "close " + a.form->name();
    case ui::ActionKind::Entry:
      // Named by the group box, whose log it is.
      return "entry " + fullName(*a.target->parent()) + " " + std::to_string(a.index);
    case ui::ActionKind::Folder:
      break;
  }
  return std::nullopt;
}

}  // namespace document
