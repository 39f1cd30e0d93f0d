// The reports that charge each substance in three tiers against two limits: the air
// report, the water report and the unorganized-discharge report.
#include <string>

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
  std::size_t matrixRow;
  bool air;
};

namespace {

constexpr std::string_view kNote2 =
    "<li>Дополнительный коэффициент при выбросе за загрязняющих веществ в атмосферный воздух "
    "городов &#150; ";

// Decimals of the amounts and limits of an air substance: the very small ones show more.
int airDecimals(int index) {
  return index == 3 || index == 29 || index == 62 ? 11 : 6;
}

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
  core::Ext k = core::Ext(core::parseNumber(Edit5.text())) * core::parseNumber(ecological.text());
  if (CheckBox8.checked()) k = k * 2.0L;
  return k;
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

  double withinNorms = 0;
  double withinLimit = 0;
  double overLimit = 0;
  bool limitErrorShown = false;
  const core::Ext k = coefficient(t.ecological);
  int r = 0;
  for (const Listed& row : t.rows) {
    const int d = t.air ? airDecimals(row.index) : 6;
    double p = limit(t.grid, 1, r);
    double v = limit(t.grid, 2, r);
    double m = t.amounts[static_cast<std::size_t>(row.index)];
    FormatAmount(p, static_cast<std::uint8_t>(d));
    FormatAmount(v, static_cast<std::uint8_t>(d));
    // A runoff substance that no category rates is charged nothing (the window names it).
    const double rate = row.record != nullptr ? row.record->rate1 : 0.0;
    if (v < p && !limitErrorShown) {
      app_.showMessage(std::string(texts::kLimitError) + "\r" + std::string(t.limitError));
      limitErrorShown = true;
    }
    double norm = 0;
    double lim = 0;
    double over = 0;
    if (m > v) {
      over = (core::Ext(25.0L) * rate * k * (core::Ext(m) - v)).toDouble();
      m = v;
    }
    if (m > p) {
      lim = (core::Ext(5.0L) * rate * k * (core::Ext(m) - p)).toDouble();
      m = p;
    }
    if (!(m > p)) norm = (core::Ext(rate) * k * m).toDouble();
    FormatAmount(norm, 2);
    FormatAmount(lim, 2);
    FormatAmount(over, 2);
    withinNorms = (core::Ext(withinNorms) + norm).toDouble();
    withinLimit = (core::Ext(withinLimit) + lim).toDouble();
    overLimit = (core::Ext(overLimit) + over).toDouble();

    page.row();
    page.text(core::SubstanceCatalogue[static_cast<std::size_t>(row.index)]);
    page.number(t.amounts[static_cast<std::size_t>(row.index)], 19, d);
    page.number(p, 19, d);
    page.number(v, 19, d);
    page.number(rate, 10, 2);
    page.number((core::Ext(5.0L) * rate).toDouble(), 10, 2);
    page.number(norm, 10, 2);
    page.number(lim, 10, 2);
    page.number(over, 10, 2);
    page.number((core::Ext(norm) + lim + over).toDouble(), 10, 2);
    ++r;
  }
  const double grand = (core::Ext(withinNorms) + withinLimit + overLimit).toDouble();
  page.close(
      t.note1, t.ecological.text(), kNote2, Edit5.text(), CheckBox8.checked(), grand,
      {{t.sumLabels[0], withinNorms}, {t.sumLabels[1], withinLimit}, {t.sumLabels[2], overLimit}});
  sink->commit();
  matrix_[t.matrixRow] = {withinNorms, withinLimit, overLimit, 0};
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
      .matrixRow = 0,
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
      .matrixRow = 2,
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
      .matrixRow = 3,
      .air = false,
  });
}

}  // namespace payment
