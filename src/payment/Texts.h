#pragma once
// The texts that the payment window shows or writes beyond its controls' captions.

#include <array>
#include <string_view>

namespace payment::texts {

inline constexpr std::string_view kRatesDamaged = "Файл с ценами не найден или поврежден!";
inline constexpr std::string_view kCannotCreate = "Невозможно создать файл!";
inline constexpr std::string_view kNoTemplate = "Файл  rasch.dat  не найден!";
inline constexpr std::string_view kLimitError = "Ошибка в расчете!";
// The hint of a row whose second limit lies below its first.
inline constexpr std::string_view kAirLimitsDoubtful =
    "ВСВ меньше ПДВ: сверх ВСВ плата сверхлимитная";
inline constexpr std::string_view kDischargeLimitsDoubtful =
    "ВСС меньше ПДС: сверх ВСС плата сверхлимитная";

inline constexpr std::string_view kRateFile = "cena.dat";
inline constexpr std::string_view kTemplateFile = "rasch.dat";
inline constexpr std::string_view kSummaryPage = "Расчет платы.html";
inline constexpr std::string_view kAirPage = "расчет - атмосфера.html";
inline constexpr std::string_view kWaterPage = "расчет - вода.html";
inline constexpr std::string_view kRunoffPage = "расчет - неорганизованный сброс.html";
inline constexpr std::string_view kWastePage = "расчет - отходы.html";
inline constexpr std::string_view kMobilePage = "расчет - передвижные источники.html";
// The control column of the mobile-sources report.
inline constexpr std::string_view kControlled = "ЕСТЬ";
inline constexpr std::string_view kUncontrolled = "НЕТ";
// The six pages of a run, in the order they are written.
inline constexpr auto kPages = std::to_array<std::string_view>({
    kAirPage,
    kWaterPage,
    kRunoffPage,
    kWastePage,
    kMobilePage,
    kSummaryPage,
});
static_assert(kPages.size() == 6);

// The notes of the reports' coefficients, each followed by its edit's text as typed.
inline constexpr std::string_view kEcologicalNote =
    "<li>Коэффициент, учитывающий экологические факторы &#150; ";
inline constexpr std::string_view kCityNote =
    "<li>Дополнительный коэффициент при выбросе загрязняющих веществ в атмосферный воздух "
    "городов &#150; ";

inline constexpr std::string_view kResortNote =
    "<li>Коэффициент для особо охраняемых природных территории, в том числе "
    "лечебно-оздоровительных местностей и курортов &#150; 2,0";
inline constexpr std::string_view kGrandTotalLabel =
    "<tr><td><b><div align=right>Всего по предпиятию &#150;<td><b>";

// The unrated note, and the medium that a line names before the substance.
inline constexpr std::string_view kUnratedTitle =
    "Нет ставки платы в cena.dat, плата не начисляется:";
inline constexpr std::string_view kUnratedAir = "Воздух";
inline constexpr std::string_view kUnratedWater = "Вода";
inline constexpr std::string_view kUnratedFuel = "Передвижные источники";
inline constexpr std::string_view kUnratedWaste = "Отходы";
inline constexpr std::string_view kUnratedRunoff = "Неорганизованный сброс";

}  // namespace payment::texts
