#pragma once
// A small enterprise and its rate file for the report tests: what each report charges is
// worked out by hand in the expected pages beside these tests.

#include <string>
#include <vector>

#include "PaymentHarness.h"

namespace payment_test {

// Categories interleaved; index 2 rated but not emitted; index 5 given a fuel rate,
// which no fuel control flag covers.
inline const std::vector<payment::RateRecord> kFixtureRates = {
    {0, 0, 10, 0},   {97, 1, 100, 0},      {3, 0, 2000000, 0}, {63, 6, 200, 300},
    {91, 2, 2.5, 0}, {125, 3, 1000, 1500}, {2, 0, 5, 0},       {94, 2, 2.5, 0},
    {52, 0, 100, 0}, {99, 1, 500, 0},      {5, 2, 7, 0},
};

// Vehicles: 10 t of kerosene under control and 20 t of diesel fuel without it.
inline const char* kFixtureVehicles =
    "select ComboBox10 \"Передвижные источники\"\n"
    "click CheckBox22\n"
    "select ComboBox23 Керосин\n"
    "click CheckBox26\n"
    "type Edit31 10\n"
    "add\n"
    "select ComboBox23 \"Дизельное топливо\"\n"
    "type Edit31 20\n"
    "add\n";

inline void fixtureAmounts(core::Totals& t) {
  t.Main[0] = 1;         // tonnes per year
  t.Main[3] = 0.000005;  // benzo(a)pyrene
  t.Main[52] = 0.1;
  t.Main[59] = 0.2;  // its twin, counted under 52
  t.Main[5] = 0.25;  // rated only as a fuel: not charged
  t.Main[97] = 2;
  t.Main[106] = 0.5;  // counted under 99
  t.Runoff[97] = 0.5;
  t.Runoff[104] = 0.2;  // no rate in any category
  t.Main[63] = 3;
  t.WasteHalf2[63] = 0.5;
  t.WasteHalf1[125] = 10;  // cubic metres
  t.WasteHalf2[125] = 2;   // tonnes
}

// The fixture's amounts and a waste placed by half-years that no rate covers.
inline void fixtureWithUnratedWaste(core::Totals& t) {
  fixtureAmounts(t);
  t.WasteHalf1[128] = 2;  // cubic metres
  t.WasteHalf2[128] = 1;  // tonnes
}

// The limits as the user types them on the tabs.
inline const char* kFixtureLimits =
    "select Form4.PageControl1 Воздух\n"
    "cell Form4.StringGrid1 1 0 0,4\n"
    "cell Form4.StringGrid1 2 0 0,6\n"
    "cell Form4.StringGrid1 1 2 0,3\n"
    "cell Form4.StringGrid1 2 2 0,3\n"
    "select Form4.PageControl1 Вода\n"
    "cell Form4.StringGrid2 1 0 1\n"
    "cell Form4.StringGrid2 2 0 1,5\n"
    "cell Form4.StringGrid2 1 1 0,1\n"
    "select Form4.PageControl1 \"Неорганизованный сброс\"\n"
    "cell Form4.StringGrid4 1 0 1\n"
    "cell Form4.StringGrid4 2 0 1\n"
    "select Form4.PageControl1 Отходы\n"
    "cell Form4.StringGrid3 1 0 2\n"
    "cell Form4.StringGrid5 1 0 20\n"
    "cell Form4.StringGrid5 2 0 1\n";

// The program with the enterprise computed and its payment window open.
inline void openFixture(PaymentHarness& p) {
  p.h.run(kFixtureVehicles);
  p.open(fixtureAmounts);
}

}  // namespace payment_test
