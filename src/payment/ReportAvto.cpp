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

}  // namespace

ReportLedger TForm4::mobileLedger(bool /*silent: the report has no limit check*/) const {
  ReportLedger report{.row = SummaryRow::Mobile,
                      .fileName = texts::kMobilePage,
                      .title = "Расчет платы от передвижных источников"};
  using C = LedgerColumn;
  LedgerTable& table = report.tables.emplace_back(
      LedgerTable{.name = "Передвижные источники",
                  .header = {{{{"Вид топлива", 2, 1},
                               {"Наличие контроля", 2, 1},
                               {"Количество топлива<br>т (м<sup>3</sup>)", 2, 1},
                               {"Норматив платы<br>руб/т (руб/м<sup>3</sup>)", 2, 1},
                               {"Плата от передвижных источников", 1, 3}},
                              {{"За допустимые выбросы<br>руб"},
                               {"За превышение  допустимых выбросов<br>руб"},
                               {"Всего<br>руб"}}}},
                  .columns = {C::Name, C::Label, C::Amount, C::Rate, C::Fee, C::Fee, C::Total}});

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
          .cells = {textCell(C::Name, core::SubstanceCatalogue[i]),
                    textCell(C::Label, controlled ? texts::kControlled : texts::kUncontrolled),
                    numberCell(C::Amount, m, 19, 6), numberCell(C::Rate, rate, 10, 2),
                    numberCell(C::Fee, fee.permissible, 10, 2),
                    numberCell(C::Fee, fee.excess, 10, 2),
                    numberCell(C::Total, fee.total(), 10, 2)},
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
