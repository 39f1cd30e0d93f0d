#pragma once
// The user manual and the sample enterprise that come with the program, and the section
// of the manual for what the user is looking at: the window's own (declared with the
// window), or in the main window the section of the group that holds the focus. A
// group's section is named by its roster id, so that a new module gets one by its row.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/Program.h"
#include "app/SourceTable.h"

namespace app {

// The manual's page and the sample enterprise, in the manual's folder.
inline constexpr std::string_view kManualPage = "index.html";
inline constexpr std::string_view kSampleFile = "example.ecofee";
// The name under which the copy of the sample is shown until it is saved.
inline constexpr std::string_view kSampleName = "Пример предприятия";

// The anchor of the section of the manual about a group.
std::string_view helpTopicOf(ModuleId id);

// The section for the control with the focus (null: none) in the window `form` of the
// program.
std::string helpTopicFor(const Program& program, const ui::Form& form, const ui::Control* focus);

// The manual's folder: beside the program in a build, share/ecofee/manual under the
// install's prefix, whose lib/ecofee holds the program. The first of the two that holds
// the manual's page; the install's when neither does.
std::filesystem::path manualFolder(const std::filesystem::path& programFolder);

}  // namespace app
