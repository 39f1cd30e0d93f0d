// The mobile-sources report: the fee per quantity of fuel burned, at the base rate where
// control of the vehicles on that fuel is in place and at five times the rate where not.
#include <string>
#include <vector>

#include "payment/Fees.h"
#include "payment/Format.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// A part of a fuel charged as one row: whether control was in place, and its quantity.
struct ChargedPart {
  bool controlled = false;
  double amount = 0;
};

// The rows of a fuel, "ЕСТЬ" before "НЕТ". A fuel entered both ways is charged in two
// parts; one entered one way only is charged whole, its quantity as the totals hold it.
// Without a state that has an amount, no control is in place.
std::vector<ChargedPart> chargedParts(const FuelByControl& by, double total) {
  if (by.withControl != 0 && by.withoutControl != 0) {
    return {{true, by.withControl}, {false, by.withoutControl}};
  }
  return {{by.withControl != 0, total}};
}

using C = LedgerColumn;
using T = FeeTier;

// The quantity of fuel in tonnes (cubic metres), the rate and fees in roubles.
constexpr auto kMobileColumns = std::to_array<TableColumn>({
    {C::Name},
    {C::Label},
    {C::Amount, kDecimals},
    {C::Rate, 2},
    {C::Fee, 2, T::Permissible},
    {C::Fee, 2, T::Excess},
    {C::Total, 2},
});
constexpr auto kMobileHeader = std::to_array<HeaderCell>({
    {"Вид топлива", 0, 0, 0, 2},
    {"Наличие контроля", 0, 1, 1, 2},
    {"Количество топлива<br>т (м<sup>3</sup>)", 0, 2, 2, 2},
    {"Норматив платы<br>руб/т (руб/м<sup>3</sup>)", 0, 3, 3, 2},
    {"Плата от передвижных источников", 0, 4, 6},
    {"За допустимые выбросы<br>руб", 1, 4, 4},
    {"За превышение  допустимых выбросов<br>руб", 1, 5, 5},
    {"Всего<br>руб", 1, 6, 6},
});

}  // namespace

constexpr ReportTable kMobileTable{.report = SummaryRow::Mobile,
                                   .name = "Передвижные источники",
                                   .chartName = "передвижные источники",
                                   .columns = kMobileColumns,
                                   .header = kMobileHeader};

ReportLedger TForm4::mobileLedger(bool /*silent: the report has no limit check*/) const {
  ReportLedger report{.row = SummaryRow::Mobile,
                      .fileName = texts::kMobilePage,
                      .title = "Расчет платы от передвижных источников"};
  LedgerTable& table = report.tables.emplace_back(LedgerTable{.declared = &kMobileTable});

  MobileFee sums;
  const core::Ext k = coefficient(Edit1);
  const FuelControlSplit split = fuelControl_ ? fuelControl_() : FuelControlSplit{};
  for (const Listed& listed : fuelListing()) {
    const auto i = static_cast<std::size_t>(listed.index);
    const double rate = listed.record->rate1;
    const FuelByControl& by = split[static_cast<std::size_t>(listed.index - kFirstFuel)];
    for (const auto& [controlled, m] : chargedParts(by, totals_.Main[i])) {
      const MobileFee fee = mobileFee(m, rate, k, controlled);
      sums += fee;
      table.rows.push_back(LedgerRow{
          .substance = listed.index,
          .category = listed.category,
          .gridRow = -1,
          .cells = declaredCells(
              kMobileTable,
              {core::SubstanceCatalogue[i], controlled ? texts::kControlled : texts::kUncontrolled},
              {m, rate, fee.permissible, fee.excess, fee.total()}),
      });
    }
  }

  settle(
      report,
      {LedgerNote{texts::kEcologicalNote, Edit1.text()},
       LedgerNote{texts::kCityNote, Edit5.text()}},
      CheckBox8.checked(),
      {{"<tr><td><div align=right>за допустимые выбросы загрязняющих &#150;<td>", sums.permissible},
       {"<tr><td><div align=right>за превышение  допустимых выбросов &#150;<td>", sums.excess}});
  report.matrixCells = {report.sums[0].value, report.sums[1].value, 0};
  return report;
}

void TForm4::ItogAvto() {
  writeReport(texts::kMobilePage, &TForm4::mobileLedger);
}

}  // namespace payment
