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
// hazardClass subtracts kWasteFirst and indexes without a range check, so a changed category range
// has to stop the build here.
static_assert(kHazardClass.size() == kWasteLast - kWasteFirst + 1);

// Category 3 gives index 0 and "I", category 7 gives index 4 and "V". The argument must lie within
// kWasteFirst to kWasteLast; both waste listings loop over just that range.
std::string_view hazardClass(int category) {
  return kHazardClass[static_cast<std::size_t>(category - kWasteFirst)];
}

using C = LedgerColumn;
using T = FeeTier;

// Amounts and limits in tonnes per year, the rate and fees in roubles.
constexpr auto kYearColumns = std::to_array<TableColumn>({
    {C::Label},
    {C::Name},
    {C::Amount, kDecimals},
    {C::Limit, kDecimals},
    {C::Rate, 2},
    {C::Fee, 2, T::WithinLimit},
    {C::Fee, 2, T::OverLimit},
    {C::Total, 2},
});
// The numbers after a text are its header row, its first and last column and, where given, the
// rows it spans. The columns count from 0 through kYearColumns, so a column inserted there shifts
// the numbers here.
constexpr auto kYearHeader = std::to_array<HeaderCell>({
    {"Класс опасности отходов", 0, 0, 0, 2},
    {"Наименование отходов", 0, 1, 1, 2},
    {"Фактическая масса размещаемых отходов<br>т/год", 0, 2, 2, 2},
    {"Лимит на размещение отходов<br>т/год", 0, 3, 3, 2},
    {"Норматив платы<br>руб/т", 0, 4, 4, 2},
    {"Плата за размещение отходов", 0, 5, 7},
    {"В пределах лимита<br>руб", 1, 5, 5},
    {"Сверхлимит<br>руб", 1, 6, 6},
    {"Всего<br>руб", 1, 7, 7},
});

// The first half-year in cubic metres, the second in tonnes; rates and fees in roubles.
constexpr auto kHalfYearColumns = std::to_array<TableColumn>({
    {C::Label},
    {C::Name},
    {C::Amount, kDecimals},
    {C::Amount, kDecimals},
    {C::Limit, kDecimals},
    {C::Limit, kDecimals},
    {C::Rate, 2},
    {C::Rate, 2},
    {C::Fee, 2, T::WithinLimit},
    {C::Fee, 2, T::OverLimit},
    {C::Total, 2},
});
// Amount, limit and rate each stand as a pair, first half-year before second, while the fee
// heading spans columns 8 to 10 for both halves together.
constexpr auto kHalfYearHeader = std::to_array<HeaderCell>({
    {"Класс опасности отходов", 0, 0, 0, 2},
    {"Наименование отходов", 0, 1, 1, 2},
    {"Фактическая масса размещаемых отходов<br>за I-е полугодие<br>куб.м", 0, 2, 2, 2},
    {"Фактическая масса размещаемых отходов<br>за II-е полугодие<br>тонн", 0, 3, 3, 2},
    {"Лимит на размещение отходов<br>за I-е полугодие<br>куб.м", 0, 4, 4, 2},
    {"Лимит на размещение отходов<br>за II-е полугодие<br>тонн", 0, 5, 5, 2},
    {"Норматив платы<br>руб/куб.м", 0, 6, 6, 2},
    {"Норматив платы<br>руб/тонна", 0, 7, 7, 2},
    {"Плата за размещение отходов", 0, 8, 10},
    {"В пределах лимита<br>руб", 1, 8, 8},
    {"Сверхлимит<br>руб", 1, 9, 9},
    {"Всего<br>руб", 1, 10, 10},
});

}  // namespace

// The ledger keeps a pointer to this declaration, not a copy; at namespace scope it outlives each
// ReportLedger that wasteLedger returns.
constexpr ReportTable kWasteYearTable{.report = SummaryRow::Waste,
                                      .name = "Отходы за год",
                                      .chartName = "отходы",
                                      .grid = FeeGrid::WasteYear,
                                      .columns = kYearColumns,
                                      .header = kYearHeader};
constexpr ReportTable kWasteHalfYearTable{.report = SummaryRow::Waste,
                                          .index = 1,
                                          .name = "Отходы по полугодиям",
                                          .chartName = "отходы, полугодия",
                                          .grid = FeeGrid::WasteHalfYear,
                                          .columns = kHalfYearColumns,
                                          .header = kHalfYearHeader};

// Builds the ledger from the totals, the rates and the typed limits without changing the window,
// so feeLedger can call it as well as the page writer. Edit4 is read first, then StringGrid3, then
// StringGrid5 row by row; placeOf searches these fields in the same order to find the text that
// failed to convert, so keep the two in step.
ReportLedger TForm4::wasteLedger(bool /*silent: the report has no limit check*/) const {
  ReportLedger report{.row = SummaryRow::Waste,
                      .fileName = texts::kWastePage,
                      .title = "Расчет платы за размещение отходов"};
  PlacementFee sums;  // both tables share them
  const core::Ext k = coefficient(Edit4);

  LedgerTable& yearly = report.tables.emplace_back(LedgerTable{.declared = &kWasteYearTable});
  // The grid row of the current listing entry. FormActivate filled StringGrid3 from this same
  // listing, so entry r finds its limit in row r; skipping an entry without counting it would give
  // later substances their neighbours' limits.
  int r = 0;
  for (const Listed& listed : wasteYearListing()) {
    const auto i = static_cast<std::size_t>(listed.index);
    // Rounded to the decimals its column prints, so that the fee follows from the limit the reader
    // sees.
    const double l = roundedTo(limit(StringGrid3, 1, r), kDecimals);
    const double rate = listed.record->rate1;
    // For example, 12 t against a limit of 10 t at 100 roubles and a coefficient of 1 give 1000
    // within the limit and 2 * 100 * 5 = 1000 over it.
    const PlacementFee fee = placementFee(totals_.Main[i], l, rate, k);
    sums += fee;
    // Two texts and then six numbers fill the eight entries of kYearColumns by position, so both
    // lists must change together.
    yearly.rows.push_back(LedgerRow{
        .substance = listed.index,
        .category = listed.category,
        .gridRow = r,
        .cells = declaredCells(kWasteYearTable,
                               {hazardClass(listed.category), core::SubstanceCatalogue[i]},
                               {totals_.Main[i], l, rate, fee.within, fee.over, fee.total()}),
    });
    ++r;
  }

  // Adding this table may move the first one in memory, so `yearly` must not be used from here on.
  LedgerTable& halves = report.tables.emplace_back(LedgerTable{.declared = &kWasteHalfYearTable});
  r = 0;
  // An entry is listed when either half has an amount, so one of the two may be 0 here.
  for (const Listed& listed : wasteHalfYearListing()) {
    const auto i = static_cast<std::size_t>(listed.index);
    const double typed1 = limit(StringGrid5, 1, r);  // both read before either is rounded
    const double typed2 = limit(StringGrid5, 2, r);
    // Each HalfYear keeps the amount, limit and rate of one unit together: rate1 goes with cubic
    // metres, rate2 with tonnes.
    const HalfYear first{totals_.WasteHalf1[i], roundedTo(typed1, kDecimals), listed.record->rate1};
    const HalfYear second{totals_.WasteHalf2[i], roundedTo(typed2, kDecimals),
                          listed.record->rate2};
    const PlacementFee fee = halfYearPlacementFee(first, second, k);
    sums += fee;
    halves.rows.push_back(LedgerRow{
        .substance = listed.index,
        .category = listed.category,
        .gridRow = r,
        .cells = declaredCells(
            kWasteHalfYearTable, {hazardClass(listed.category), core::SubstanceCatalogue[i]},
            {totals_.WasteHalf1[i], totals_.WasteHalf2[i], first.limit, second.limit, first.rate,
             second.rate, fee.within, fee.over, fee.total()}),
    });
    ++r;
  }

  // The order of the two sums matters: the summary cells below pick them by position, within the
  // limit first. The notes carry the coefficients as typed, not as parsed.
  settle(report,
         {LedgerNote{texts::kEcologicalNote, Edit4.text()},
          LedgerNote{texts::kCityNote, Edit5.text()}},
         CheckBox8.checked(),
         {{"<tr><td><div align=right>в пределах установленых лимитов размещения &#150;<td>",
           sums.within},
          {"<tr><td><div align=right>за сверхлимитное размещение &#150;<td>", sums.over}});
  // Must follow settle, since it reads report.sums. Waste has no middle tier, so that cell of its
  // summary row is 0.
  report.matrixCells = {report.sums[0].value, 0, report.sums[1].value};
  return report;
}

// Passes the ledger function itself, so the page and feeLedger rest on one calculation.
// BitBtn1Click calls this after it has started the run, set the folder and cleared the matrix.
void TForm4::ItogOthod() {
  writeReport(texts::kWastePage, &TForm4::wasteLedger);
}

}  // namespace payment
