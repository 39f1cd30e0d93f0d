#include "document/StepText.h"

#include <charconv>

#include "document/Commands.h"
#include "ui/Naming.h"

namespace document {

namespace {

std::string quotedName(const std::string& name) {
  return "«" + name + "»";
}

std::string inPlace(const std::string& what, const std::string& place) {
  return place.empty() ? what : what + " (" + place + ")";
}

// The group a popup item was chosen in: the group itself, or the one around its panel.
std::string popupPlace(const ui::Control& target) {
  if (target.kind() == ui::Kind::GroupBox && !target.declaredName().empty()) {
    return ui::nameOf(target);
  }
  return ui::placeOf(target);
}

std::string cellWhat(const ui::Action& a) {
  return quotedName(ui::cellName(static_cast<const ui::StringGrid&>(*a.target), a.col, a.row));
}

// What the step did, as its menu item says it.
std::string what(const Command& step, app::Program& program) {
  const Translation t = translate(step, program, MissingName::Skip);
  if (!t.action) {
    // A limit whose substance the grid no longer lists: named by the line's own words.
    const auto& grid =
        static_cast<const ui::StringGrid&>(controlNamed(program, step.words[1].text));
    const std::string& word = step.words[2].text;
    int col = -1;
    std::from_chars(word.data(), word.data() + word.size(), col);
    return quotedName(grid.columnName(col) + ", " + t.skippedName);
  }
  const ui::Action& a = *t.action;
  switch (a.kind) {
    case ui::ActionKind::Type:
      return inPlace("ввод " + quotedName(ui::nameOf(*a.target)), ui::placeOf(*a.target));
    case ui::ActionKind::Cell:
      return cellWhat(a);
    case ui::ActionKind::Pick:
      return inPlace("выбор " + quotedName(ui::nameOf(*a.target)), ui::placeOf(*a.target));
    case ui::ActionKind::Click:
      return inPlace(quotedName(ui::nameOf(*a.target)), ui::placeOf(*a.target));
    case ui::ActionKind::Popup:
      return inPlace(quotedName(a.text), popupPlace(*a.target));
    case ui::ActionKind::Entry:
      // A step only when choosing another entry ended a change: what the user did.
      return inPlace("выбор записи", popupPlace(*a.target->parent()));
    case ui::ActionKind::Note:
      // The menu item's text without the dots of its question.
      return inPlace(quotedName("Примечание"), popupPlace(*a.target->parent()));
    case ui::ActionKind::Activate:  // navigation: the payment window keeps its limits
    case ui::ActionKind::Close:
    case ui::ActionKind::Folder:
      break;
  }
  return {};
}

}  // namespace

std::string stepText(std::string_view command, const Command* step, app::Program& program) {
  std::string text(command);
  if (step == nullptr || step->words.empty() || !isAction(*step)) return text;
  std::string described;
  try {
    described = what(*step, program);
  } catch (const CommandError&) {
    return text;
  }
  return described.empty() ? text : text + " " + described;
}

std::string stepText(std::string_view command, const Entry* step, app::Program& program) {
  if (step == nullptr) return std::string(command);
  if (step->said.form == program.details.form.name()) {
    return std::string(command) + " " + quotedName(program.details.form.text());
  }
  const Command line = commandOf(*step);
  if (!step->endsChange) return stepText(command, &line, program);
  try {
    const Translation t = translate(line, program, MissingName::Skip);
    if (t.action) {
      return std::string(command) + " " +
             inPlace(quotedName(program.form1.N2.text()), popupPlace(*t.action->target));
    }
  } catch (const CommandError&) {
  }
  return stepText(command, &line, program);
}

}  // namespace document
