// The mobile-sources report: the fee per quantity of fuel burned, at the base rate where
// control of the vehicles on that fuel is in place and at five times the rate where not.
#include <string>

#include "payment/Format.h"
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

  double permissible = 0;
  double excess = 0;
  const core::Ext k = coefficient(Edit1);
  const FuelControlFlags flags = fuelControl_ ? fuelControl_() : FuelControlFlags{};
  for (const Listed& row : fuelListing()) {
    const auto i = static_cast<std::size_t>(row.index);
    const double m = totals_.Main[i];
    const double rate = row.record->rate1;
    double perm = 0;
    double exc = 0;
    const bool controlled = flags[static_cast<std::size_t>(row.index - kFirstFuel)];
    if (controlled) {
      perm = (core::Ext(m) * (core::Ext(rate) * k)).toDouble();
    } else {
      exc = (core::Ext(5.0L) * rate * k * m).toDouble();
    }
    FormatAmount(perm, 2);
    FormatAmount(exc, 2);
    permissible = (core::Ext(permissible) + perm).toDouble();
    excess = (core::Ext(excess) + exc).toDouble();
    page.row();
    page.text(core::SubstanceCatalogue[i]);
    page.centred(controlled ? "ЕСТЬ" : "НЕТ");
    page.number(m, 19, 6);
    page.number(rate, 10, 2);
    page.number(perm, 10, 2);
    page.number(exc, 10, 2);
    page.number((core::Ext(perm) + exc).toDouble(), 10, 2);
  }

  const double grand = (core::Ext(permissible) + excess).toDouble();
  page.close(
      "<li>Коэффициент, учитывающий экологические факторы &#150; ", Edit1.text(),
      "<li>Дополнительный коэффициент при выбросе загрязняющих веществ в атмосферный "
      "воздух городов &#150; ",
      Edit5.text(), CheckBox8.checked(), grand,
      {{"<tr><td><div align=right>за допустимые выбросы загрязняющих &#150;<td>", permissible},
       {"<tr><td><div align=right>за превышение  допустимых выбросов &#150;<td>", excess}});
  sink->commit();
  matrix_[1] = {permissible, excess, 0, 0};
}

}  // namespace payment
