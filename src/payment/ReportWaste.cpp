// The waste report: the fee for placing waste by hazard class, within the limit on
// placement at the base rate and above it at five times the rate, in a yearly table and
// a table by half-years.
#include <string>

#include "payment/Format.h"
#include "payment/ReportPage.h"
#include "payment/Unit4.h"

namespace payment {

namespace {

// The hazard class of each waste category, 3 to 7.
constexpr std::array<std::string_view, 5> kHazardClass = {"I", "II", "III", "IV", "V"};

std::string_view hazardClass(int category) {
  return kHazardClass[static_cast<std::size_t>(category - kWasteFirst)];
}

core::Ext ext(double v) {
  return core::Ext(v);
}

struct Fee {
  double within = 0;
  double over = 0;
};

// The fee for amount m against limit l: what exceeds the limit at five times the rate,
// the rest (at most the limit) at the rate. A second half-year adds to the first's fee,
// in the extended type before it is stored.
Fee placement(double m, double l, double rate, core::Ext k, const Fee* before = nullptr) {
  Fee fee = before != nullptr ? *before : Fee{};
  if (m > l) {
    core::Ext over = core::Ext(5.0L) * rate * k * (ext(m) - l);
    if (before != nullptr) over = over + before->over;
    fee.over = over.toDouble();
    m = l;
  }
  if (!(m > l)) {
    core::Ext within = ext(rate) * k * m;
    if (before != nullptr) within = within + before->within;
    fee.within = within.toDouble();
  }
  return fee;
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

  double within = 0;  // both tables share the two sums
  double over = 0;
  const core::Ext k = coefficient(Edit4);
  auto add = [&](double w, double o) {
    within = (ext(within) + w).toDouble();
    over = (ext(over) + o).toDouble();
  };

  int r = 0;
  for (const Listed& row : wasteYearListing()) {
    const auto i = static_cast<std::size_t>(row.index);
    double l = limit(StringGrid3, 1, r);
    FormatAmount(l, 6);
    const double rate = row.record->rate1;
    const Fee fee = placement(totals_.Main[i], l, rate, k);
    double w = fee.within;
    double o = fee.over;
    FormatAmount(w, 2);
    FormatAmount(o, 2);
    add(w, o);
    page.row();
    page.centred(hazardClass(row.category));
    page.text(core::SubstanceCatalogue[i]);
    page.number(totals_.Main[i], 19, 6);
    page.number(l, 19, 6);
    page.number(rate, 10, 2);
    page.number(w, 10, 2);
    page.number(o, 10, 2);
    page.number((ext(w) + o).toDouble(), 10, 2);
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
    double l1 = limit(StringGrid5, 1, r);
    double l2 = limit(StringGrid5, 2, r);
    FormatAmount(l1, 6);
    FormatAmount(l2, 6);
    const double r1 = row.record->rate1;  // per cubic metre, first half-year
    const double r2 = row.record->rate2;  // per tonne, second half-year
    const Fee first = placement(totals_.WasteHalf1[i], l1, r1, k);
    const Fee both = placement(totals_.WasteHalf2[i], l2, r2, k, &first);
    double w = both.within;
    double o = both.over;
    FormatAmount(w, 2);
    FormatAmount(o, 2);
    add(w, o);
    page.row();
    page.centred(hazardClass(row.category));
    page.text(core::SubstanceCatalogue[i]);
    page.number(totals_.WasteHalf1[i], 19, 6);
    page.number(totals_.WasteHalf2[i], 19, 6);
    page.number(l1, 19, 6);
    page.number(l2, 19, 6);
    page.number(r1, 10, 2);
    page.number(r2, 10, 2);
    page.number(w, 10, 2);
    page.number(o, 10, 2);
    page.number((ext(w) + o).toDouble(), 10, 2);
    ++r;
  }

  const double grand = (ext(within) + over).toDouble();
  page.close(
      "<li>Коэффициент, учитывающий экологические факторы &#150; ", Edit4.text(),
      "<li>Дополнительный коэффициент при выбросе загрязняющих веществ в атмосферный "
      "воздух городов &#150; ",
      Edit5.text(), CheckBox8.checked(), grand,
      {{"<tr><td><div align=right>в пределах установленых лимитов размещения &#150;<td>", within},
       {"<tr><td><div align=right>за сверхлимитное размещение &#150;<td>", over}});
  sink->commit();
  matrix_[4] = {within, 0, over, 0};
}

}  // namespace payment
