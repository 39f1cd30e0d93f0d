// The waste report: the fee for placing waste by hazard class, within the limit on
// placement at the base rate and above it at five times the rate, in a yearly table and
// a table by half-years.
#include <string>

#include "payment/Fees.h"
#include "payment/Format.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The hazard class of each waste category, 3 to 7.
constexpr auto kHazardClass = std::to_array<std::string_view>({"I", "II", "III", "IV", "V"});
// Five names against categories 3 to 7, 7 - 3 + 1 = 5. If the range of waste categories grows
// without a new name here, the build stops instead of hazardClass reading past the array.
static_assert(kHazardClass.size() == kWasteLast - kWasteFirst + 1);

// The category must lie in kWasteFirst to kWasteLast, since the index is not checked: 3 gives
// index 0, "I", and 7 gives index 4, "V". Both waste listings loop over just that range.
std::string_view hazardClass(int category) {
  return kHazardClass[static_cast<std::size_t>(category - kWasteFirst)];
}

using C = LedgerColumn;

// The numbers after a heading are the rows and columns it spans. Five headings of one column and
// one of three make the eight entries of `columns`, so a new column has to be added to both lists
// and to the cells of each row.
LedgerTable yearlyTable() {
  return {.name = "Отходы за год",
          .header = {{{{"Класс опасности отходов", 2, 1},
                       {"Наименование отходов", 2, 1},
                       {"Фактическая масса размещаемых отходов<br>т/год", 2, 1},
                       {"Лимит на размещение отходов<br>т/год", 2, 1},
                       {"Норматив платы<br>руб/т", 2, 1},
                       {"Плата за размещение отходов", 1, 3}},
                      {{"В пределах лимита<br>руб"}, {"Сверхлимит<br>руб"}, {"Всего<br>руб"}}}},
          .columns = {C::Label, C::Name, C::Amount, C::Limit, C::Rate, C::Fee, C::Fee, C::Total}};
}

// The first half-year is in cubic metres and the second in tonnes, so amount, limit and rate each
// need two columns. Eight single headings and one of three give the eleven columns.
LedgerTable halfYearTable() {
  return {.name = "Отходы по полугодиям",
          .header = {{{{"Класс опасности отходов", 2, 1},
                       {"Наименование отходов", 2, 1},
                       {"Фактическая масса размещаемых отходов<br>за I-е полугодие<br>куб.м", 2, 1},
                       {"Фактическая масса размещаемых отходов<br>за II-е полугодие<br>тонн", 2, 1},
                       {"Лимит на размещение отходов<br>за I-е полугодие<br>куб.м", 2, 1},
                       {"Лимит на размещение отходов<br>за II-е полугодие<br>тонн", 2, 1},
                       {"Норматив платы<br>руб/куб.м", 2, 1},
                       {"Норматив платы<br>руб/тонна", 2, 1},
                       {"Плата за размещение отходов", 1, 3}},
                      {{"В пределах лимита<br>руб"}, {"Сверхлимит<br>руб"}, {"Всего<br>руб"}}}},
          .columns = {C::Label, C::Name, C::Amount, C::Amount, C::Limit, C::Limit, C::Rate, C::Rate,
                      C::Fee, C::Fee, C::Total}};
}

}  // namespace

// The parameter stays because feeLedger calls all five reports through one member pointer type.
// Being const, the method can serve both that call and the written page without changing the
// window's state.
ReportLedger TForm4::wasteLedger(bool /*silent: the report has no limit check*/) const {
  ReportLedger report{.row = SummaryRow::Waste,
                      .fileName = texts::kWastePage,
                      .title = "Расчет платы за размещение отходов"};
  PlacementFee sums;  // both tables share them
  const core::Ext k = coefficient(Edit4);

  LedgerTable& yearly = report.tables.emplace_back(yearlyTable());
  int r = 0;
  for (const Listed& listed : wasteYearListing()) {
    const auto i = static_cast<std::size_t>(listed.index);
    // Row r of the grid belongs to the r-th listed substance because FormActivate fills
    // StringGrid3 from the same listing. Skipping an entry without advancing r would charge the
    // later ones against the wrong limits.
    const double l = roundedTo(limit(StringGrid3, 1, r), kDecimals);
    // The record is not null here: the waste listings are built from rate records, unlike
    // runoffListing, which can leave it empty.
    const double rate = listed.record->rate1;
    const PlacementFee fee = placementFee(totals_.Main[i], l, rate, k);
    sums += fee;
    yearly.rows.push_back(LedgerRow{
        .substance = listed.index,
        .category = listed.category,
        .gridRow = r,
        .cells = {textCell(C::Label, hazardClass(listed.category)),
                  textCell(C::Name, core::SubstanceCatalogue[i]),
                  numberCell(C::Amount, totals_.Main[i], 19, 6), numberCell(C::Limit, l, 19, 6),
                  numberCell(C::Rate, rate, 10, 2), numberCell(C::Fee, fee.within, 10, 2),
                  numberCell(C::Fee, fee.over, 10, 2), numberCell(C::Total, fee.total(), 10, 2)},
    });
    ++r;
  }

  LedgerTable& halves = report.tables.emplace_back(halfYearTable());
  // StringGrid5 has rows of its own, counted again from 0.
  r = 0;
  for (const Listed& listed : wasteHalfYearListing()) {
    const auto i = static_cast<std::size_t>(listed.index);
    const double typed1 = limit(StringGrid5, 1, r);  // both read before either is rounded
    const double typed2 = limit(StringGrid5, 2, r);
    // An entry is listed when either half has an amount, so one of the two may be 0. Each half
    // keeps its own unit, pairing its amount and limit with the rate of that unit: rate1 for cubic
    // metres, rate2 for tonnes.
    const HalfYear first{totals_.WasteHalf1[i], roundedTo(typed1, kDecimals), listed.record->rate1};
    const HalfYear second{totals_.WasteHalf2[i], roundedTo(typed2, kDecimals),
                          listed.record->rate2};
    const PlacementFee fee = halfYearPlacementFee(first, second, k);
    sums += fee;
    halves.rows.push_back(LedgerRow{
        .substance = listed.index,
        .category = listed.category,
        .gridRow = r,
        .cells = {textCell(C::Label, hazardClass(listed.category)),
                  textCell(C::Name, core::SubstanceCatalogue[i]),
                  numberCell(C::Amount, totals_.WasteHalf1[i], 19, 6),
                  numberCell(C::Amount, totals_.WasteHalf2[i], 19, 6),
                  numberCell(C::Limit, first.limit, 19, 6),
                  numberCell(C::Limit, second.limit, 19, 6), numberCell(C::Rate, first.rate, 10, 2),
                  numberCell(C::Rate, second.rate, 10, 2), numberCell(C::Fee, fee.within, 10, 2),
                  numberCell(C::Fee, fee.over, 10, 2), numberCell(C::Total, fee.total(), 10, 2)},
    });
    ++r;
  }

  settle(report,
         {LedgerNote{texts::kEcologicalNote, Edit4.text()},
          LedgerNote{texts::kCityNote, Edit5.text()}},
         CheckBox8.checked(),
         {{"<tr><td><div align=right>в пределах установленых лимитов размещения &#150;<td>",
           sums.within},
          {"<tr><td><div align=right>за сверхлимитное размещение &#150;<td>", sums.over}});
  // Taken from report.sums, which nothing before settle fills in here, so this has to follow it.
  // The middle 0 keeps the over-limit sum in the third column: sums of 100 and 50 give 100, 0, 50.
  report.matrixCells = {report.sums[0].value, 0, report.sums[1].value};
  return report;
}

// Hands over the method itself, not a finished ledger, so the computing happens inside
// writeReport. BitBtn1Click runs this before completeSummary.
void TForm4::ItogOthod() {
  writeReport(texts::kWastePage, &TForm4::wasteLedger);
}

}  // namespace payment
