// Each label names the control it stands for in its declaration, and the program reads
// names only from there. What a person's eye would pick instead is kept here, as the
// check of every declaration: an edit or combo box is read with the label left of it on
// its row (the one that ends its words with a colon, over a unit that closes an earlier
// edit of the row), or, on a row of its own, with the label just above it. A declaration
// the eye would not read, or an input with a label beside it and none declared, fails.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/Harness.h"
#include "ui/Form.h"
#include "ui/Naming.h"

namespace {

bool worded(const ui::Control& c) {
  return c.kind() == ui::Kind::Label && c.text().find_first_not_of(" \t") != std::string::npos;
}

bool sameRow(const ui::Rect& a, const ui::Rect& b) {
  return a.top < b.top + b.height && b.top < a.top + a.height;
}

const ui::Control* labelLeftOf(const ui::Control& control) {
  const ui::Rect& own = control.geometry();
  const ui::Control* best = nullptr;
  bool bestColon = false;
  for (const ui::Control* c : control.parent()->children()) {
    const ui::Rect& r = c->geometry();
    if (!worded(*c) || r.left >= own.left || !sameRow(r, own)) continue;
    const bool colon = c->text().find(':') != std::string::npos;
    if (best == nullptr || (colon && !bestColon) ||
        (colon == bestColon && r.left > best->geometry().left)) {
      best = c;
      bestColon = colon;
    }
  }
  return best;
}

const ui::Control* labelAbove(const ui::Control& control) {
  constexpr int kGap = 16;  // px between a label's foot and its control's head
  const ui::Rect& own = control.geometry();
  const ui::Control* best = nullptr;
  for (const ui::Control* c : control.parent()->children()) {
    const ui::Rect& r = c->geometry();
    const int foot = r.top + r.height;
    if (!worded(*c) || foot > own.top || own.top - foot > kGap) continue;
    if (r.left >= own.left + own.width || own.left >= r.left + r.width) continue;
    if (best == nullptr || foot > best->geometry().top + best->geometry().height) best = c;
  }
  return best;
}

// The label a person reads with the control; null: none stands beside it.
const ui::Control* eyeLabel(const ui::Control& control) {
  if (control.parent() == nullptr) return nullptr;
  const ui::Control* left = labelLeftOf(control);
  return left != nullptr ? left : labelAbove(control);
}

bool typedOrPicked(ui::Kind kind) {
  return kind == ui::Kind::Edit || kind == ui::Kind::ComboBox;
}

std::string nameOrNone(const ui::Control* c) {
  return c == nullptr ? std::string("none") : c->name();
}

// What is wrong with the labels of the form, one line each.
std::vector<std::string> misdeclared(const ui::Form& form) {
  std::vector<std::string> wrong;
  for (const auto& owned : form.controls()) {
    const ui::Control& c = *owned;
    const std::string where = form.name() + "." + c.name();
    if (c.kind() == ui::Kind::Label) {
      const auto& label = static_cast<const ui::Label&>(c);
      if (!label.focusName().empty() && label.focusControl() == nullptr) {
        wrong.push_back(where + " names " + label.focusName() + ", not beside it");
      } else if (label.focusControl() != nullptr && ui::labelOf(*label.focusControl()) != &c) {
        wrong.push_back(where + " names " + label.focusName() + ", named by another label");
      }
      continue;
    }
    const ui::Control* declared = ui::labelOf(c);
    const ui::Control* eye = eyeLabel(c);
    if (declared != nullptr && declared != eye) {
      wrong.push_back(where + " is declared with " + declared->name() + ", the eye reads " +
                      nameOrNone(eye));
    } else if (declared == nullptr && eye != nullptr && typedOrPicked(c.kind())) {
      wrong.push_back(where + " has " + eye->name() + " beside it and no label declared");
    }
  }
  return wrong;
}

TEST(LabelDeclarations, EveryLabelOfEveryWindowNamesWhatTheEyeReadsWithIt) {
  testing_support::Harness h;
  for (const ui::Form* form : h.program().app.forms()) {
    for (const std::string& line : misdeclared(*form)) ADD_FAILURE() << line;
  }
}

// Small windows, each with a fault a change of a form could bring in: a label and the
// edit right of it, a unit after the edit, and a second edit on a row below.
struct Layout {
  const char* name;
  ui::Rect label;
  const char* labelText;
  const char* labelFor;  // the label's declaration; "" for none
  const char* unitFor;   // the unit's
  std::vector<std::string> wrong;
};

void PrintTo(const Layout& layout, std::ostream* out) {
  *out << layout.name;
}

class LabelCheck : public ::testing::TestWithParam<Layout> {};

TEST_P(LabelCheck, FindsTheFault) {
  const Layout& p = GetParam();
  ui::Form form("Probe", "", ui::Rect{0, 0, 400, 200});
  form.add<ui::Label>("Name", form, p.labelText, p.label, ui::LabelFor{p.labelFor});
  form.add<ui::Edit>("Amount", form, "0", ui::Rect{120, 8, 60, 24});
  form.add<ui::Label>("Unit", form, "т", ui::Rect{184, 10, 40, 20}, ui::LabelFor{p.unitFor});
  form.add<ui::Edit>("Days", form, "0", ui::Rect{8, 60, 60, 24});
  EXPECT_EQ(misdeclared(form), p.wrong);
}

constexpr ui::Rect kLeft{8, 10, 108, 20};
const std::string kUndeclared = "Probe.Amount has Name beside it and no label declared";

INSTANTIATE_TEST_SUITE_P(
    Layouts, LabelCheck,
    ::testing::Values(Layout{"LeftOfIt", kLeft, "Количество:", "Amount", "", {}},
                      Layout{
                          "AboveTheEditBelow", {8, 36, 200, 20}, "Рабочих дней:", "Days", "", {}},
                      Layout{"Undeclared", kLeft, "Количество:", "", "", {kUndeclared}},
                      Layout{"ForAnotherEdit",
                             kLeft,
                             "Количество:",
                             "Days",
                             "",
                             {kUndeclared, "Probe.Days is declared with Name, the eye reads none"}},
                      Layout{"ForAControlNotThere",
                             kLeft,
                             "Количество:",
                             "Amout",
                             "",
                             {"Probe.Name names Amout, not beside it", kUndeclared}},
                      Layout{"TheUnitForTheEdit",
                             kLeft,
                             "Количество",
                             "",
                             "Amount",
                             {"Probe.Amount is declared with Unit, the eye reads Name"}},
                      Layout{"TwoLabelsForOneEdit",
                             kLeft,
                             "Количество:",
                             "Amount",
                             "Amount",
                             {"Probe.Unit names Amount, named by another label"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
