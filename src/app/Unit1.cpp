/*
 * Turns the choices made in the main window into the group of inputs on show, passes the entry
 * commands to that group's module and runs the calculation. The medium and the list item are
 * mapped to a module through the roster by moduleAt, so showing a group and acting on it use the
 * same lookup. FormCreate has to run first: it creates the modules that the entry commands and the
 * calculation dereference. The calculation computes the modules, sums them into the shared totals
 * and then calls the payment callback.
 */
#include "app/Unit1.h"

#include <algorithm>
#include <optional>

#include "app/Contribution.h"
#include "core/Lifecycle.h"

namespace app {

namespace {

// The medium chosen in ComboBox10, if an item is chosen.
std::optional<Medium> chosenMedium(const ui::ComboBox& media) {
  const int index = media.itemIndex();
  if (!core::picks(index, kMedia.size())) return std::nullopt;
  return kMedia[static_cast<std::size_t>(index)].medium;
}

}  // namespace

ui::ListBox* TForm1::sourceList(Medium medium) {
  switch (medium) {
    case Medium::Air:
      return &ListBox1;
    case Medium::Waste:
      return &ListBox2;
    case Medium::Mobile:
    case Medium::Relief:
    case Medium::Unorganized:
      break;
  }
  return nullptr;
}

void TForm1::createModules() {
  // Each module gets its start calls at once, in the order of creation.
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, ...)                    \
  modules_.FIELD = std::make_unique<sources::CLASS>(groups.FIELD, *this); \
  core::start(*modules_.FIELD);
#include "app/Roster.def"
}

// The groups are hidden and the first medium shown before the modules exist. Until created_ is
// set, showEntryItems and showPending return early instead of dereferencing null modules, so it is
// set only after createModules.
void TForm1::FormCreate() {
  switchedOnCount_ = 0;
  GroupBoxFalse();
  ComboBox10.setItemIndex(0);
  ComboBox10Change();
  createModules();
  created_ = true;
  showEntryItems();
}

void TForm1::GroupBoxFalse() {
  for (const SourceRow& row : kSources) groupBoxOf(groups, row.id).setVisible(false);
}

void TForm1::ComboBox10Change() {
  ListBox1.setVisible(false);
  ListBox2.setVisible(false);
  const std::optional<Medium> medium = chosenMedium(ComboBox10);
  if (!medium) return;
  if (ui::ListBox* list = sourceList(*medium)) {
    list->setVisible(true);
    listClick(*medium);
  } else {
    GroupBoxFalse();
    if (const auto module = moduleAt(*medium, 0)) groupBoxOf(groups, *module).setVisible(true);
  }
}

// The name finds the roster row, and the address check rejects a control of the same name
// elsewhere. Steps already in effect are left out: for the third waste group with air chosen and
// nothing picked in ListBox2, the way is Pick 1 in ComboBox10, then Pick 2 in ListBox2.
std::vector<ui::Action> TForm1::wayTo(const ui::Control& hidden) {
  const std::optional<ModuleId> module = moduleOfGroupBox(hidden.name());
  if (!module || &groupBoxOf(groups, *module) != &hidden) return {};
  const SourceRow& row = rowOf(*module);
  std::vector<ui::Action> way;
  const auto medium =
      static_cast<int>(std::ranges::find(kMedia, row.medium, &MediumRow::medium) - kMedia.begin());
  if (ComboBox10.itemIndex() != medium) {
    way.push_back(ui::Action{.kind = ui::ActionKind::Pick, .target = &ComboBox10, .index = medium});
  }
  if (ui::ListBox* list = sourceList(row.medium)) {
    int item = 0;
    while (item < static_cast<int>(kSources.size()) && moduleAt(row.medium, item) != module) {
      ++item;
    }
    if (list->itemIndex() != item) {
      way.push_back(ui::Action{.kind = ui::ActionKind::Pick, .target = list, .index = item});
    }
  }
  return way;
}

void TForm1::listClick(Medium medium) {
  GroupBoxFalse();
  // With nothing picked the index is -1, which moduleAt never matches, so all groups stay hidden.
  if (const auto module = moduleAt(medium, sourceList(medium)->itemIndex())) {
    groupBoxOf(groups, *module).setVisible(true);
  }
}

void TForm1::ListBox1Click() {
  listClick(Medium::Air);
}

void TForm1::ListBox2Click() {
  listClick(Medium::Waste);
}

template <class F>
void TForm1::onShow(F&& f) {
  auto act = [this, &f](std::optional<ModuleId> module) {
    if (!module || !addsEntry(*module)) return;
    visit(modules_, *module, f);
  };
  // Three independent steps: each visible list, then a medium with one group.
  if (ListBox1.visible()) act(moduleAt(Medium::Air, ListBox1.itemIndex()));
  if (ListBox2.visible()) act(moduleAt(Medium::Waste, ListBox2.itemIndex()));
  const std::optional<Medium> medium = chosenMedium(ComboBox10);
  if (medium && sourceList(*medium) == nullptr) act(moduleAt(*medium, 0));
}

void TForm1::N1Click() {
  onShow([](auto& m) {
    // visit instantiates the lambda for each module class, so the call must compile away where a
    // class has no AddEntry; the run-time test in onShow cannot do that.
    if constexpr (requires { m.AddEntry(); }) m.AddEntry();
  });
}

void TForm1::N2Click() {
  onShow([](auto& m) {
    if constexpr (requires { m.entries.changeSelected(); }) m.entries.changeSelected();
  });
}

void TForm1::N3Click() {
  onShow([](auto& m) {
    if constexpr (requires { m.entries.removeSelected(); }) m.entries.removeSelected();
  });
}

void TForm1::showEntryItems() {
  if (!created_) return;  // the groups are hidden before their modules exist
  const ui::Memo* log = nullptr;
  for (const SourceRow& row : kSources) {
    if (!addsEntry(row.id) || !groupBoxOf(groups, row.id).visible()) continue;
    visit(modules_, row.id, [&log](const auto& m) {
      if constexpr (requires { m.entries.log(); }) log = &m.entries.log();
    });
  }
  const bool selected = log != nullptr && log->visible() && log->selectedEntry() > 0;
  for (ui::MenuItem* item : {&N2, &N3, &N4}) {
    item->setVisible(log != nullptr);
    item->setEnabled(selected);
  }
}

void TForm1::Proverka_sbros(bool on) {
  if (on) {
    ++switchedOnCount_;
  } else {
    --switchedOnCount_;  // 8-bit, wrapping
  }
  BitBtn2.setEnabled(switchedOnCount_ > 0);
}

void TForm1::BitBtn2Click() {
  for (const SourceRow& row : kSources) switchOf(groups, row.id).setChecked(false);
  // Nothing asks before the whole enterprise goes: the way back is said instead.
  app_.tellStatus(std::string(kCleared));
}

// Climbs from the control through its parents. A group box that is not in the roster, such as one
// nested inside a group, is passed over and the climb goes on.
void TForm1::markPending(const ui::Control& changed) {
  for (const ui::Control* c = &changed; c != nullptr; c = c->parent()) {
    if (c->kind() != ui::Kind::GroupBox) continue;
    for (const SourceRow& row : kSources) {
      if (&groupBoxOf(groups, row.id) == c) {
        pendingStale_.set(static_cast<std::size_t>(row.id));
        return;
      }
    }
  }
  pendingStale_.set();
}

void TForm1::showPending() {
  const std::bitset<kSources.size()> stale = pendingStale_;
  // Cleared before the logs are shown, so a mark set meanwhile waits for the next call. Marks made
  // before the modules exist are dropped here.
  pendingStale_.reset();
  if (!created_) return;
  for (const SourceRow& row : kSources) {
    if (!stale.test(static_cast<std::size_t>(row.id))) continue;
    visit(modules_, row.id, [](auto& m) {
      if constexpr (requires { m.entries.showPending(); }) m.entries.showPending();
    });
  }
}

std::string TForm1::pendingStatus() const {
  if (countedPending_.empty()) return {};
  std::string text = "Учтены недобавленные значения: ";
  for (const std::string& group : countedPending_) {
    // Compares addresses, not texts: only the first element goes without a comma, even if two
    // names were equal.
    if (&group != &countedPending_.front()) text += ", ";
    text += group;
  }
  return text;
}

// The old results are cleared first, so an error thrown by Compute or by the checked sums leaves
// zero totals, an empty list and a blank status. Modules are all computed before any is summed,
// and the payment window comes last because it needs the filled totals.
void TForm1::BitBtn1Click() {
  // A run stopped by an error box counted nothing.
  countedPending_.clear();
  app_.tellStatus({});
  totals_.clear();
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [](auto& module) { module.Compute(); });
  }
  // Summed aside, so that a run stopped by an overflow leaves the totals at zero.
  core::Totals sums;
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [&](const auto& module) { contribute(sums, module, row.into); });
  }
  totals_ = sums;
  for (const SourceRow& row : kSources) {
    visit(modules_, row.id, [&](const auto& m) {
      if constexpr (requires { m.entries.pendingCounted(); }) {
        if (m.entries.pendingCounted()) countedPending_.push_back(groupName(row.id));
      }
    });
  }
  app_.tellStatus(pendingStatus());
  if (showPayment_) showPayment_();
}

}  // namespace app
