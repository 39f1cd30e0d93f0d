// The reports that charge each substance in three tiers against two limits: the air
// report, the water report and the unorganized-discharge report.
#include <string>

#include "payment/Fees.h"
#include "payment/Format.h"
#include "payment/ReportPage.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

struct TForm4::Tiered {
  std::string_view fileName;
  std::string_view title;
  std::string_view permitted;  // the limit of column 1: ПДВ or ПДС
  std::string_view agreed;     // the limit of column 2: ВСВ or ВСС
  std::vector<Listed> rows;
  const core::SubstanceVector& amounts;  // tonnes per year
  const ui::StringGrid& grid;
  const ui::Edit& ecological;
  std::string_view limitError;
  std::string_view note1;
  std::array<std::string_view, 3> sumLabels;
  SummaryRow matrixRow;
  bool air;
};

namespace {

constexpr std::string_view kNote2 =
    "<li>Дополнительный коэффициент при выбросе за загрязняющих веществ в атмосферный воздух "
    "городов &#150; ";

}  // namespace

std::unique_ptr<PageSink> TForm4::createPage(const std::string& fileName) {
  const std::string& folder = save_.ReportFolder();
  std::unique_ptr<PageSink> sink = store_->create(folder, fileName);
  if (sink == nullptr) {
    app_.showMessage(std::string(texts::kCannotCreate) + "\r" + folder + fileName);
    app_.hide(form);
  }
  return sink;
}

core::Ext TForm4::coefficient(const ui::Edit& ecological) const {
  const double inflation = core::parseNumber(Edit5.text());  // read first: its error comes first
  return reportCoefficient(inflation, core::parseNumber(ecological.text()), CheckBox8.checked());
}

double TForm4::limit(const ui::StringGrid& grid, int col, int row) {
  const std::string& text = grid.cell(col, row);
  return text.empty() ? 0.0 : core::parseNumber(text);
}

void TForm4::tiered(const Tiered& t) {
  const std::unique_ptr<PageSink> sink = createPage(std::string(t.fileName));
  if (sink == nullptr) return;
  ReportPage page(*sink);
  page.open(t.title);
  page.lines({"<tr>", "<td rowspan=2><center>Наименование загрязняющего вещества",
              "<td rowspan=2><center>Фактическая масса выброса",
              "<td colspan=2><center>Нормативы выброса", "<td colspan=2><center>Норматив платы",
              "<td colspan=4><center>Плата за выброс загрязняющих веществ", "<tr>"});
  page.line("<td><center>" + std::string(t.permitted) + "<br>т/год");
  page.line("<td><center>" + std::string(t.agreed) + "<br>т/год");
  page.lines({"<td><center>Норматив<br>руб/т", "<td><center>Лимит<br>руб/год",
              "<td><center>В пределах нормативов<br>руб", "<td><center>В пределах лимита<br>руб",
              "<td><center>Сверхлимит<br>руб", "<td><center>Всего<br>руб"});

  TieredFee sums;
  bool limitErrorShown = false;
  const core::Ext k = coefficient(t.ecological);
  int r = 0;
  for (const Listed& row : t.rows) {
    const auto i = static_cast<std::size_t>(row.index);
    const std::uint8_t d = massDecimals(row.index, t.air);
    const double typedP = limit(t.grid, 1, r);  // both read before either is rounded
    const double typedV = limit(t.grid, 2, r);
    const double p = roundedTo(typedP, d);
    const double v = roundedTo(typedV, d);
    // A runoff substance that no category rates is charged nothing (the window names it).
    const double rate = row.record != nullptr ? row.record->rate1 : 0.0;
    if (v < p && !limitErrorShown) {
      app_.showMessage(std::string(texts::kLimitError) + "\r" + std::string(t.limitError));
      limitErrorShown = true;
    }
    const TieredFee fee = tieredFee(t.amounts[i], p, v, rate, k);
    sums += fee;

    page.row();
    page.text(core::SubstanceCatalogue[i]);
    page.number(t.amounts[i], 19, d);
    page.number(p, 19, d);
    page.number(v, 19, d);
    page.number(rate, 10, 2);
    page.number((core::Ext(5.0L) * rate).toDouble(), 10, 2);
    page.number(fee.withinNorms, 10, 2);
    page.number(fee.withinLimit, 10, 2);
    page.number(fee.overLimit, 10, 2);
    page.number(fee.total(), 10, 2);
    ++r;
  }
  page.close(t.note1, t.ecological.text(), kNote2, Edit5.text(), CheckBox8.checked(), sums.total(),
             {{t.sumLabels[0], sums.withinNorms},
              {t.sumLabels[1], sums.withinLimit},
              {t.sumLabels[2], sums.overLimit}});
  sink->commit();
  matrix_[at(t.matrixRow)] = {sums.withinNorms, sums.withinLimit, sums.overLimit, 0};
}

void TForm4::ItogVozduh() {
  tiered(Tiered{
      .fileName = "расчет - атмосфера.html",
      .title = "Расчет платы за выбросы загрязняющих веществ в атмосферный воздух от "
               "стационарных источников",
      .permitted = "ПДВ",
      .agreed = "ВСВ",
      .rows = airListing(),
      .amounts = totals_.Main,
      .grid = StringGrid1,
      .ecological = Edit1,
      .limitError = "Воздух: ВСВ меньше ПДВ",
      .note1 = "<li>Коэффициент, учитывающий экологические факторы (состояние атмосферного "
               "воздуха) &#150; ",
      .sumLabels = {"<tr><td><div align=right>за предельно допустимые выбросы &#150;<td>",
                    "<tr><td><div align=right>за временно согласованные выбросы &#150;<td>",
                    "<tr><td><div align=right>за сверхлимитные выбросы &#150;<td>"},
      .matrixRow = SummaryRow::Air,
      .air = true,
  });
}

namespace {

constexpr std::string_view kWaterNote1 =
    "<li>Коэффициент, учитывающий экологические факторы &#150; ";
constexpr std::array<std::string_view, 3> kDischargeSums = {
    "<tr><td><div align=right>за предельно допустимые сбросы &#150;<td>",
    "<tr><td><div align=right>за временно согласованные сбросы &#150;<td>",
    "<tr><td><div align=right>за сверхлимитные с бросы &#150;<td>"};

}  // namespace

void TForm4::ItogVoda() {
  tiered(Tiered{
      .fileName = "расчет - вода.html",
      .title = "Расчет платы за сбросы загрязняющих веществ в водные объекты",
      .permitted = "ПДС",
      .agreed = "ВСС",
      .rows = waterListing(),
      .amounts = totals_.Main,
      .grid = StringGrid2,
      .ecological = Edit3,
      .limitError = "Вода: ВСС меньше ПДС",
      .note1 = kWaterNote1,
      .sumLabels = kDischargeSums,
      .matrixRow = SummaryRow::Water,
      .air = false,
  });
}

void TForm4::ItogSbros() {
  tiered(Tiered{
      .fileName = "расчет - неорганизованный сброс.html",
      .title = "Расчет платы за неорганизованный сброс",
      .permitted = "ПДС",
      .agreed = "ВСС",
      .rows = runoffListing(),
      .amounts = totals_.Runoff,
      .grid = StringGrid4,
      .ecological = Edit2,
      .limitError = "Неорганизованный сброс: ВСС меньше ПДС",
      .note1 = kWaterNote1,
      .sumLabels = kDischargeSums,
      .matrixRow = SummaryRow::Runoff,
      .air = false,
  });
}

}  // namespace payment
