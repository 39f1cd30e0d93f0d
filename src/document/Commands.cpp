/*
 * Turns a parsed script command into a ui::Action aimed at a control or window the program has at
 * that moment. translate chooses by the verb, and the helpers check the word count, find the
 * target by name and convert numbers; a mistake leaves as CommandError, and no action is carried
 * out here. The one result without an action comes from cell, when the caller passed
 * MissingName::Skip and no row matches. Actions hold plain pointers into the program's windows, so
 * a translation is good only while those controls exist.
 */
#include "document/Commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "core/Messages.h"

namespace document {

namespace {

using Words = std::vector<Word>;

// A word of the script in a message, cut should it be a pasted page.
std::string shown(const std::string& word) {
  return core::messages::quotedWord(word);
}

// The count takes in the verb itself, while the message counts the words after it: need(w, 3) on a
// bare "select" says that 2 words are expected.
void need(const Words& w, std::size_t count) {
  if (w.size() != count) {
    throw CommandError("у команды " + w.front().text +
                       " должно быть слов: " + std::to_string(count - 1));
  }
}

// The whole word must be the number: "12a" stops the conversion at "a" and is refused, as is a
// value beyond int or a quoted "12". from_chars accepts a leading minus, so the result may be
// negative.
int numberOf(const Word& word) {
  int value = -1;
  const std::string& s = word.text;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  if (word.quoted || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    throw CommandError("не номер: " + shown(s));
  }
  return value;
}

// `#N`, unquoted: the item or row by its number.
std::optional<int> ordinal(const Word& word) {
  // A word of another shape gives nullopt instead of an error, because the caller may still read
  // it as a caption: "#12" gives 12, while "#", "#2b" and a quoted "#2" give nothing.
  const std::string& s = word.text;
  if (word.quoted || s.size() < 2 || s[0] != '#') return std::nullopt;
  int value = -1;
  const auto r = std::from_chars(s.data() + 1, s.data() + s.size(), value);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}

// The item is given by its number from 0 (`#0` is the first) or by its exact caption. Quoting a
// caption such as "#2" makes it be searched for as text.
ui::Action select(const Words& w, app::Program& p) {
  need(w, 3);
  ui::Control& c = controlNamed(p, w[1].text);
  if (c.kind() != ui::Kind::PageControl && c.kind() != ui::Kind::ComboBox &&
      c.kind() != ui::Kind::ListBox && c.kind() != ui::Kind::DriveList) {
    throw CommandError(shown(w[1].text) + ": выбирать можно только в списке или на вкладках");
  }
  std::vector<std::string> captions;
  const std::vector<std::string>& items = ui::pickItems(c, captions);
  int index = -1;
  if (const auto n = ordinal(w[2])) {
    index = *n;
  } else {
    // Of several items with the same caption the first is picked; the later ones can be reached by
    // number.
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (items[k] == w[2].text) {
        index = static_cast<int>(k);
        break;
      }
    }
  }
  // Catches both a caption that was not found, with index still -1, and a number outside the list,
  // such as `#3` for three items.
  if (index < 0 || index >= static_cast<int>(items.size())) {
    throw CommandError("в " + shown(w[1].text) + " нет пункта " + shown(w[2].text));
  }
  return ui::Action{.kind = ui::ActionKind::Pick, .target = &c, .index = index};
}

// The popup menu of the group box on show, or of a panel inside it that carries one.
ui::Action add(const Words& w, app::Program& p) {
  need(w, 1);
  if (p.app.mainForm() == nullptr) throw CommandError("на экране нет всплывающего меню");
  const ui::Form& form = *p.app.mainForm();
  ui::Control* target = nullptr;
  // The loop runs to the end, so of several matching group boxes the last in the form's order is
  // the target.
  for (const auto& c : form.controls()) {
    if (c->kind() == ui::Kind::GroupBox && c->popupMenu() != nullptr && c->showing() &&
        c->parent() != nullptr && c->parent()->role() == ui::Role::Groups) {
      target = c.get();
    }
  }
  // Panels are tried only when no group box matched, so a group box's own menu takes precedence
  // over that of a panel inside it.
  if (target == nullptr) {
    for (const auto& c : form.controls()) {
      if (c->kind() == ui::Kind::Panel && c->popupMenu() != nullptr && c->showing()) {
        target = c.get();
      }
    }
  }
  if (target == nullptr) throw CommandError("на экране нет всплывающего меню");
  return ui::Action{.kind = ui::ActionKind::Popup, .target = target, .text = "Добавить"};
}

// cell GRID COL ROW TEXT, or cell GRID COL "NAME" [#K] TEXT: the K-th row (from 1) whose
// column 0 holds NAME.
Translation cell(const Words& w, app::Program& p, MissingName missing) {
  // Here need always throws, since the size is already known not to be 5; it is called for its
  // message.
  if (w.size() != 5 && w.size() != 6) need(w, 5);
  ui::Control& c = controlNamed(p, w[1].text);
  const int col = numberOf(w[2]);
  const Word& text = w.back();
  // The quotes decide how the row is read: a bare 3 is row 3, a quoted "3" is a name looked up in
  // column 0. A bare row number leaves no place for `#K`, hence exactly five words.
  if (!w[3].quoted) {
    need(w, 5);
    return {ui::Action{.kind = ui::ActionKind::Cell,
                       .target = &c,
                       .col = col,
                       .row = numberOf(w[3]),
                       .text = text.text},
            {}};
  }
  int wanted = 1;
  if (w.size() == 6) {
    const auto k = ordinal(w[4]);
    if (!k || *k < 1) throw CommandError("не номер строки с тем же названием: " + shown(w[4].text));
    wanted = *k;
  }
  // The static_cast below relies on this check. A row given by number returns earlier, without the
  // kind being tested here.
  if (c.kind() != ui::Kind::StringGrid) throw CommandError(shown(w[1].text) + ": это не таблица");
  const auto& grid = static_cast<const ui::StringGrid&>(c);
  int seen = 0;
  for (int row = 0; row < grid.rowCount(); ++row) {
    // seen advances only on rows whose name matches, as && skips the increment otherwise. With the
    // name in rows 2, 5 and 7, `#2` passes row 2 with seen at 1 and returns row 5.
    if (grid.cell(0, row) == w[3].text && ++seen == wanted) {
      return {ui::Action{.kind = ui::ActionKind::Cell,
                         .target = &c,
                         .col = col,
                         .row = row,
                         .text = text.text},
              {}};
    }
  }
  // The name may stand there fewer times than asked: that occurrence is what is missing.
  const std::string wantedName = seen > 0 ? w[3].text + ' ' + w[4].text : w[3].text;
  // A positive seen here means that more than one occurrence was asked for, as the first would
  // have returned from the loop. So the command has six words and w[4] is the `#K`, not the text.
  if (missing == MissingName::Skip) {
    return {std::nullopt, wantedName, &grid, seen > 0 ? "нет строки " + w[4].text : ""};
  }
  if (seen > 0) {
    throw CommandError("в " + shown(w[1].text) + " строк " + shown(w[3].text) + ": " +
                       std::to_string(seen) + ", нет строки " + shown(w[4].text));
  }
  throw CommandError("в " + shown(w[1].text) + " нет строки " + shown(w[3].text));
}

// A control that is no group box and a group box without a log end in the same error, so callers
// get a log that exists.
ui::Memo& entryLog(const Word& group, app::Program& p) {
  ui::Control& c = controlNamed(p, group.text);
  ui::Memo* log = c.kind() == ui::Kind::GroupBox ? ui::entryLogOf(c) : nullptr;
  if (log == nullptr) throw CommandError(group.text + ": у группы нет записей");
  return *log;
}

// entry GROUPBOX K: the K-th entry of the group's log, from 1 (0: none).
ui::Action entry(const Words& w, app::Program& p) {
  need(w, 3);
  // The action's target is the log, not the group box named in the command. The entry number is
  // passed on without a check against the entries the log has.
  ui::Memo& log = entryLog(w[1], p);
  return ui::Action{.kind = ui::ActionKind::Entry, .target = &log, .index = numberOf(w[2])};
}

// note GROUPBOX K "TEXT": the note of the K-th entry, from 1 (empty: none).
ui::Action note(const Words& w, app::Program& p) {
  need(w, 4);
  ui::Memo& log = entryLog(w[1], p);
  return ui::Action{
      .kind = ui::ActionKind::Note, .target = &log, .index = numberOf(w[2]), .text = w[3].text};
}

}  // namespace

// Looks at the first word alone: a true result does not mean that the other words are right, which
// translate finds out.
bool isAction(const Command& command) {
  static constexpr auto kActions = std::to_array<std::string_view>(
      {"select", "type", "click", "add", "popup", "cell", "entry", "note", "activate", "close"});
  if (command.words.empty()) return false;
  const std::string& verb = command.words.front().text;
  return std::ranges::any_of(kActions, [&verb](std::string_view name) { return verb == name; });
}

ui::Form& windowNamed(const app::Program& program, const std::string& name) {
  ui::Form* form = program.app.find(name);
  if (form == nullptr) throw CommandError("нет окна " + shown(name));
  return *form;
}

// The name is split at its first dot: "Form1.Edit1" looks for Edit1 in the window Form1. Without a
// dot the main window is searched, so only such a name needs a main window to exist.
ui::Control& controlNamed(const app::Program& program, const std::string& name) {
  const auto dot = name.find('.');
  ui::Form* main = program.app.mainForm();
  if (dot == std::string::npos && main == nullptr) throw CommandError("нет элемента " + name);
  ui::Form& form = dot == std::string::npos ? *main : windowNamed(program, name.substr(0, dot));
  // A view into name, not a copy, so it stays valid for the lookup below.
  const std::string_view own =
      dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
  ui::Control* c = form.find(own);
  // The search may come back with the window itself, which does not count as one of its controls.
  if (c == nullptr || c == &form) throw CommandError("нет элемента " + shown(name));
  return *c;
}

// The command must have at least one word, since the verb is read without a check; isAction is
// false for an empty one. The second member of each plain result is an empty skippedName: nothing
// was left out.
Translation translate(const Command& command, app::Program& p, MissingName missing) {
  const Words& w = command.words;
  const std::string& verb = w.front().text;
  if (verb == "select") return {select(w, p), {}};
  if (verb == "type") {
    need(w, 3);
    return {
        ui::Action{
            .kind = ui::ActionKind::Type, .target = &controlNamed(p, w[1].text), .text = w[2].text},
        {}};
  }
  if (verb == "click") {
    need(w, 2);
    return {ui::Action{.kind = ui::ActionKind::Click, .target = &controlNamed(p, w[1].text)}, {}};
  }
  if (verb == "add") return {add(w, p), {}};
  if (verb == "popup") {
    need(w, 3);
    return {ui::Action{.kind = ui::ActionKind::Popup,
                       .target = &controlNamed(p, w[1].text),
                       .text = w[2].text},
            {}};
  }
  if (verb == "cell") return cell(w, p, missing);
  if (verb == "entry") return {entry(w, p), {}};
  if (verb == "note") return {note(w, p), {}};
  // These two act on a window, so they fill form and leave target unset.
  if (verb == "activate" || verb == "close") {
    need(w, 2);
    return {
        ui::Action{.kind = verb == "activate" ? ui::ActionKind::Activate : ui::ActionKind::Close,
                   .form = &windowNamed(p, w[1].text)},
        {}};
  }
  throw CommandError("неизвестная команда " + shown(verb));
}

}  // namespace document
