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
// The six pages of a run, in the order they are written.
inline constexpr auto kPages = std::to_array<std::string_view>({
    "расчет - атмосфера.html",
    "расчет - вода.html",
    "расчет - неорганизованный сброс.html",
    "расчет - отходы.html",
    "расчет - передвижные источники.html",
    kSummaryPage,
});
static_assert(kPages.size() == 6);

// The unrated note: what a line names before the substance.
inline constexpr std::string_view kUnratedTitle =
    "Нет ставки платы в cena.dat, плата не начисляется:";
inline constexpr std::string_view kUnratedAir = "Воздух: ";
inline constexpr std::string_view kUnratedWater = "Вода: ";
inline constexpr std::string_view kUnratedFuel = "Передвижные источники: ";
inline constexpr std::string_view kUnratedWaste = "Отходы: ";
inline constexpr std::string_view kUnratedRunoff = "Неорганизованный сброс: ";

}  // namespace payment::texts
