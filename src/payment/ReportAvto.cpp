// The mobile-sources report: the fee per quantity of fuel burned, at the base rate where
// control of the vehicles on that fuel is in place and at five times the rate where not.
#include <string>

#include "payment/Fees.h"
#include "payment/ReportPage.h"
#include "payment/Unit4.h"

namespace payment {

void TForm4::ItogAvto() {
  const std::unique_ptr<PageSink> sink = createPage("расчет - передвижные источники.html");
  if (sink == nullptr) return;
  ReportPage page(*sink);
  page.open("Расчет платы от передвижных источников");
  page.lines({"<tr>", "<td rowspan=2><center>Вид топлива", "<td rowspan=2><center>Наличие контроля",
              "<td rowspan=2><center>Количество топлива<br>т (м<sup>3</sup>)",
              "<td rowspan=2><center>Норматив платы<br>руб/т (руб/м<sup>3</sup>)",
              "<td colspan=3><center>Плата от передвижных источников", "<tr>",
              "<td><center>За допустимые выбросы<br>руб",
              "<td><center>За превышение  допустимых выбросов<br>руб", "<td><center>Всего<br>руб"});

  MobileFee sums;
  const core::Ext k = coefficient(Edit1);
  const FuelControlFlags flags = fuelControl_ ? fuelControl_() : FuelControlFlags{};
  for (const Listed& row : fuelListing()) {
    const auto i = static_cast<std::size_t>(row.index);
    const double m = totals_.Main[i];
    const double rate = row.record->rate1;
    const bool controlled = flags[static_cast<std::size_t>(row.index - kFirstFuel)];
    const MobileFee fee = mobileFee(m, rate, k, controlled);
    sums += fee;
    page.row();
    page.text(core::SubstanceCatalogue[i]);
    page.centred(controlled ? "ЕСТЬ" : "НЕТ");
    page.number(m, 19, 6);
    page.number(rate, 10, 2);
    page.number(fee.permissible, 10, 2);
    page.number(fee.excess, 10, 2);
    page.number(fee.total(), 10, 2);
  }

  page.close(
      "<li>Коэффициент, учитывающий экологические факторы &#150; ", Edit1.text(),
      "<li>Дополнительный коэффициент при выбросе загрязняющих веществ в атмосферный "
      "воздух городов &#150; ",
      Edit5.text(), CheckBox8.checked(), sums.total(),
      {{"<tr><td><div align=right>за допустимые выбросы загрязняющих &#150;<td>", sums.permissible},
       {"<tr><td><div align=right>за превышение  допустимых выбросов &#150;<td>", sums.excess}});
  sink->commit();
  matrix_[at(SummaryRow::Mobile)] = {sums.permissible, sums.excess, 0, 0};
}

}  // namespace payment
