#pragma once
// The captions of the main window's menus and their items, each with the letter that Alt
// (or the letter alone, in an open menu) takes to it, marked by "&". The letters are
// unique within each menu with every item it is to hold, those still to come included,
// so that an item added later takes its caption from here (the menu test holds the menus
// as built, and this table, to unique letters).

#include <array>
#include <string_view>

namespace gui::menu {

inline constexpr std::string_view kFile = "&Файл";
inline constexpr std::string_view kEdit = "&Правка";
inline constexpr std::string_view kHelp = "&Справка";

// "Файл"
inline constexpr std::string_view kNew = "&Новый";
inline constexpr std::string_view kOpen = "&Открыть…";
inline constexpr std::string_view kSave = "&Сохранить";
inline constexpr std::string_view kSaveAs = "Сохранить &как…";
inline constexpr std::string_view kEnterprise = "Све&дения о предприятии…";
inline constexpr std::string_view kPrint = "&Печать…";
inline constexpr std::string_view kExportPdf = "&Экспорт в PDF…";
inline constexpr std::string_view kExportTable = "Экспорт в &таблицу…";
inline constexpr std::string_view kFeeStructure = "Ст&руктура платы";
inline constexpr std::string_view kCompare = "Ср&авнить с…";
inline constexpr std::string_view kExit = "В&ыход";
// "Правка"
inline constexpr std::string_view kUndo = "&Отменить";
inline constexpr std::string_view kRedo = "&Повторить";
// "Справка"
inline constexpr std::string_view kManual = "&Руководство";
inline constexpr std::string_view kSample = "Открыть &пример";
inline constexpr std::string_view kAbout = "&О программе";

struct MenuText {
  std::string_view menu;
  std::string_view item;
};

// Every item by its menu; the documents of the "Файл" menu take the digits 1 to 5.
inline constexpr auto kMenuTexts = std::to_array<MenuText>({
    {kFile, kNew},
    {kFile, kOpen},
    {kFile, kSave},
    {kFile, kSaveAs},
    {kFile, kEnterprise},
    {kFile, kPrint},
    {kFile, kExportPdf},
    {kFile, kExportTable},
    {kFile, kFeeStructure},
    {kFile, kCompare},
    {kFile, kExit},
    {kEdit, kUndo},
    {kEdit, kRedo},
    {kHelp, kManual},
    {kHelp, kSample},
    {kHelp, kAbout},
});
static_assert(kMenuTexts.size() == 16);

}  // namespace gui::menu
