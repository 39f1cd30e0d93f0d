// The waste report: the fee for placing waste by hazard class, within the limit on
// placement at the base rate and above it at five times the rate, in a yearly table and
// a table by half-years.
#include <string>

#include "payment/Fees.h"
#include "payment/Format.h"
#include "payment/ReportPage.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The hazard class of each waste category, 3 to 7.
constexpr auto kHazardClass = std::to_array<std::string_view>({"I", "II", "III", "IV", "V"});
static_assert(kHazardClass.size() == kWasteLast - kWasteFirst + 1);

std::string_view hazardClass(int category) {
  return kHazardClass[static_cast<std::size_t>(category - kWasteFirst)];
}

}  // namespace

void TForm4::ItogOthod() {
  const std::unique_ptr<PageSink> sink = createPage("расчет - отходы.html");
  if (sink == nullptr) return;
  ReportPage page(*sink);
  page.open("Расчет платы за размещение отходов");
  page.lines({"<tr>", "<td rowspan=2><center>Класс опасности отходов",
              "<td rowspan=2><center>Наименование отходов",
              "<td rowspan=2><center>Фактическая масса размещаемых отходов<br>т/год",
              "<td rowspan=2><center>Лимит на размещение отходов<br>т/год",
              "<td rowspan=2><center>Норматив платы<br>руб/т",
              "<td colspan=3><center>Плата за размещение отходов", "<tr>",
              "<td><center>В пределах лимита<br>руб", "<td><center>Сверхлимит<br>руб",
              "<td><center>Всего<br>руб"});

  PlacementFee sums;  // both tables share them
  const core::Ext k = coefficient(Edit4);

  int r = 0;
  for (const Listed& row : wasteYearListing()) {
    const auto i = static_cast<std::size_t>(row.index);
    const double l = roundedTo(limit(StringGrid3, 1, r), kDecimals);
    const double rate = row.record->rate1;
    const PlacementFee fee = placementFee(totals_.Main[i], l, rate, k);
    sums += fee;
    page.row();
    page.centred(hazardClass(row.category));
    page.text(core::SubstanceCatalogue[i]);
    page.number(totals_.Main[i], 19, 6);
    page.number(l, 19, 6);
    page.number(rate, 10, 2);
    page.number(fee.within, 10, 2);
    page.number(fee.over, 10, 2);
    page.number(fee.total(), 10, 2);
    ++r;
  }

  page.line("</table><p><table border=1>");
  page.lines(
      {"<tr>", "<td rowspan=2><center>Класс опасности отходов",
       "<td rowspan=2><center>Наименование отходов",
       // One cell, its text split for width.
       "<td rowspan=2><center>Фактическая масса размещаемых отходов<br>за I-е "  // NOLINT(bugprone-suspicious-missing-comma)
       "полугодие<br>куб.м",
       "<td rowspan=2><center>Фактическая масса размещаемых отходов<br>за II-е "
       "полугодие<br>тонн",
       "<td rowspan=2><center>Лимит на размещение отходов<br>за I-е полугодие<br>куб.м",
       "<td rowspan=2><center>Лимит на размещение отходов<br>за II-е полугодие<br>тонн",
       "<td rowspan=2><center>Норматив платы<br>руб/куб.м",
       "<td rowspan=2><center>Норматив платы<br>руб/тонна",
       "<td colspan=3><center>Плата за размещение отходов", "<tr>",
       "<td><center>В пределах лимита<br>руб", "<td><center>Сверхлимит<br>руб",
       "<td><center>Всего<br>руб"});
  r = 0;
  for (const Listed& row : wasteHalfYearListing()) {
    const auto i = static_cast<std::size_t>(row.index);
    const double typed1 = limit(StringGrid5, 1, r);  // both read before either is rounded
    const double typed2 = limit(StringGrid5, 2, r);
    const HalfYear first{totals_.WasteHalf1[i], roundedTo(typed1, kDecimals), row.record->rate1};
    const HalfYear second{totals_.WasteHalf2[i], roundedTo(typed2, kDecimals), row.record->rate2};
    const PlacementFee fee = halfYearPlacementFee(first, second, k);
    sums += fee;
    page.row();
    page.centred(hazardClass(row.category));
    page.text(core::SubstanceCatalogue[i]);
    page.number(totals_.WasteHalf1[i], 19, 6);
    page.number(totals_.WasteHalf2[i], 19, 6);
    page.number(first.limit, 19, 6);
    page.number(second.limit, 19, 6);
    page.number(first.rate, 10, 2);
    page.number(second.rate, 10, 2);
    page.number(fee.within, 10, 2);
    page.number(fee.over, 10, 2);
    page.number(fee.total(), 10, 2);
    ++r;
  }

  page.close("<li>Коэффициент, учитывающий экологические факторы &#150; ", Edit4.text(),
             "<li>Дополнительный коэффициент при выбросе загрязняющих веществ в атмосферный "
             "воздух городов &#150; ",
             Edit5.text(), CheckBox8.checked(), sums.total(),
             {{"<tr><td><div align=right>в пределах установленых лимитов размещения &#150;<td>",
               sums.within},
              {"<tr><td><div align=right>за сверхлимитное размещение &#150;<td>", sums.over}});
  sink->commit();
  matrix_[at(SummaryRow::Waste)] = {sums.within, 0, sums.over, 0};
}

}  // namespace payment
