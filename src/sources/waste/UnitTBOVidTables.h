#pragma once
// The kinds of activity whose solid household waste TTBOVid estimates.

#include <array>
#include <cstddef>
#include <string_view>

namespace sources::tbovid {

// One kind of activity: its yearly accumulation norms per unit (person, child, pupil,
// bed, seat or square metre of trading floor), by volume for the cubic-metre amounts and
// by mass in kilograms for the tonne amounts; the divisor that turns the working days
// into a share of the year; and the caption of the amount edit in norm mode, leading
// blanks included.
struct ActivityKind {
  std::string_view name;
  long double volumeNorm;
  long double massNorm;
  long double divisor;
  std::string_view amountLabel;
};

// Shops and markets divide by 356 days, not 365.
inline constexpr std::array<ActivityKind, 10> kKinds = {{
    {"Учреждение, предприятие", 0.2L, 40.0L, 250.0L, "          Количество человек:"},
    {"Детский сад, ясли", 0.4L, 95.0L, 250.0L, "              Количество детей:"},
    {"Школа, техникум, институт", 0.12L, 24.0L, 250.0L, "        Количество учащихся:"},
    {"Больница", 0.7L, 230.0L, 250.0L, "    Количество койко-мест:"},
    {"Продовольственный магазин", 0.8L, 160.0L, 356.0L,
     "             Торговая площадь:                    кв.м"},
    {"Промтоварный магазин", 0.5L, 80.0L, 356.0L,
     "             Торговая площадь:                    кв.м"},
    {"Рынок", 0.6L, 100.0L, 356.0L, "             Торговая площадь:                    кв.м"},
    {"Гостиница", 0.7L, 120.0L, 250.0L, "                 Количество мест:"},
    {"Театр, кинотеатр", 0.2L, 30.0L, 250.0L, "                Количество мест:"},
    {"Санатории, пансионаты, дома отдыха", 1.0L, 250.0L, 250.0L,
     "                Количество мест:"},
}};
static_assert(kKinds.size() == 10);

// Row 0 is the enterprise itself: yearly tonnes at "ТБО пром."; every other kind goes
// into the half-year vectors at "ТБО".
inline constexpr std::size_t kEnterprise = 0;
inline constexpr std::size_t kEnterpriseWaste = 119;
inline constexpr std::size_t kHouseholdWaste = 63;

}  // namespace sources::tbovid
