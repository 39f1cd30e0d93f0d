#pragma once
// The source modules as the rest of the program sees them, derived from the roster
// (app/Roster.def): their ids, their rows, the media they are found under, and the group
// box and switch of each.

#include <array>
#include <optional>
#include <string_view>

#include "app/Modules.h"

namespace app {

enum class ModuleId {
#define SOURCE_MODULE(ID, ...) ID,
#include "app/Roster.def"
};

// The media of ComboBox10, in the order of its items.
enum class Medium { Air, Waste, Mobile, Relief, Unorganized };

struct MediumRow {
  Medium medium;
  std::string_view caption;
};

inline constexpr auto kMedia = std::to_array<MediumRow>({
    {Medium::Air, "Воздух"},
    {Medium::Waste, "Отходы"},
    {Medium::Mobile, "Передвижные источники"},
    {Medium::Relief, "Сброс на рельеф"},
    {Medium::Unorganized, "Неорганизованный сброс"},
});
static_assert(kMedia.size() == 5);

// What a module adds in the calculation run.
enum class Into {
  MainCurrent,               // Totals.Main += Current
  MainCurrentAdded,          // Totals.Main += Current + Added
  MainCurrentAddedHalfYear,  // as above, and both half-year totals += CurrentHalfN + AddedHalfN
  RunoffCurrent,             // Totals.Runoff += Current
};

struct SourceRow {
  ModuleId id;
  std::string_view className;
  std::string_view groupBox;
  std::string_view switchBox;
  Medium medium;
  std::string_view item;  // of the medium's source list; "" where the medium has no list
  bool addsEntry;         // "Добавить" adds the entry being edited
  Into into;
  std::string_view description;
};

// In the order of creation and of the calculation run.
inline constexpr auto kSources = std::to_array<SourceRow>({
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, GROUP_BOX, SWITCH_BOX, MEDIUM, ITEM, ADDS, INTO, \
                      WHAT)                                                                        \
  {ModuleId::ID, #CLASS, #GROUP_BOX, #SWITCH_BOX, Medium::MEDIUM, ITEM, ADDS, Into::INTO, WHAT},
#include "app/Roster.def"
});

namespace roster_checks {

// Row i is the module of id i, so that rowOf is an index.
constexpr bool idsInOrder() {
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    if (kSources[i].id != static_cast<ModuleId>(i)) return false;
  }
  return true;
}
static_assert(idsInOrder());

// A medium either lists its groups by item, or has one group and no list.
constexpr bool itemsFitTheirMedia() {
  for (const MediumRow& medium : kMedia) {
    int listed = 0;
    int unlisted = 0;
    for (const SourceRow& row : kSources) {
      if (row.medium == medium.medium) ++(row.item.empty() ? unlisted : listed);
    }
    if (unlisted > 1 || (unlisted == 1 && listed > 0)) return false;
  }
  return true;
}
static_assert(itemsFitTheirMedia());

}  // namespace roster_checks

constexpr const SourceRow& rowOf(ModuleId id) {
  return kSources[static_cast<std::size_t>(id)];
}

constexpr std::string_view captionOf(Medium medium) {
  for (const MediumRow& row : kMedia) {
    if (row.medium == medium) return row.caption;
  }
  return {};
}

// A group as the user finds it: its medium and its item in the medium's list
// ("Воздух: Отопление"), or the medium alone where it has one group.
std::string groupName(ModuleId id);

// Whether "Добавить" adds an entry for the module (false for the single-entry groups).
constexpr bool addsEntry(ModuleId id) {
  return rowOf(id).addsEntry;
}

// The module whose group box has that name, if any.
constexpr std::optional<ModuleId> moduleOfGroupBox(std::string_view groupBox) {
  for (const SourceRow& row : kSources) {
    if (row.groupBox == groupBox) return row.id;
  }
  return std::nullopt;
}

// The module that item `item` of the medium's source list shows; item 0 for a medium
// with one group and no list.
constexpr std::optional<ModuleId> moduleAt(Medium medium, int item) {
  int index = 0;
  for (const SourceRow& row : kSources) {
    if (row.medium != medium) continue;
    if (index == item) return row.id;
    ++index;
  }
  return std::nullopt;
}

// Calls f with the module of that id.
template <class F>
void visit(Modules& m, ModuleId id, F&& f) {
  switch (id) {
#define SOURCE_MODULE(ID, CLASS, CONTROLS, FIELD, ...) \
  case ModuleId::ID:                                   \
    f(*m.FIELD);                                       \
    return;
#include "app/Roster.def"
  }
}

// The group box and the switch of a module.
ui::GroupBox& groupBoxOf(SourceGroups& g, ModuleId id);
ui::CheckBox& switchOf(SourceGroups& g, ModuleId id);

}  // namespace app
