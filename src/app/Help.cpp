#include "app/Help.h"

#include <array>

namespace app {

namespace {

// The groups' sections, by module id: the roster's ids as the manual's anchors.
constexpr auto kGroupTopics = std::to_array<std::string_view>({
#define SOURCE_MODULE(ID, ...) #ID,
#include "app/Roster.def"
});
static_assert(kGroupTopics.size() == kSources.size());

}  // namespace

std::string_view helpTopicOf(ModuleId id) {
  return kGroupTopics[static_cast<std::size_t>(id)];
}

std::string helpTopicFor(const Program& program, const ui::Form& form, const ui::Control* focus) {
  // The group boxes of the roster are the main window's; another window may have controls
  // of the same names.
  if (&form == &program.form1.form) {
    for (const ui::Control* c = focus; c != nullptr && c != &form; c = c->parent()) {
      if (c->kind() != ui::Kind::GroupBox) continue;
      if (const auto id = moduleOfGroupBox(c->name())) return std::string(helpTopicOf(*id));
    }
  }
  return form.helpTopic();
}

std::filesystem::path manualFolder(const std::filesystem::path& programFolder) {
  std::filesystem::path beside = programFolder / "manual";
  std::filesystem::path installed =
      (programFolder / ".." / ".." / "share" / "ecofee" / "manual").lexically_normal();
  std::error_code ignored;
  if (std::filesystem::is_regular_file(beside / kManualPage, ignored)) return beside;
  return installed;
}

}  // namespace app
