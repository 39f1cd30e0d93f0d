// The reports that charge each substance in three tiers against two limits: the air
// report, the water report and the unorganized-discharge report.
#include <string>

#include "core/Errors.h"
#include "payment/Fees.h"
#include "payment/Format.h"
#include "payment/ReportPage.h"
#include "payment/Texts.h"
#include "payment/Unit4.h"

namespace payment {

// What tells the three tiered reports apart, so that tieredLedger can compute any of them. The
// amounts, grid and edit are references into the window, and the struct is built as a temporary
// for one call: it must not be kept beyond it.
struct TForm4::Tiered {
  SummaryRow matrixRow;
  std::string_view fileName;
  std::string_view title;
  const ReportTable& table;
  // The row at position n is read from row n of the grid, so the listing must have the order in
  // which the grid was filled.
  std::vector<Listed> rows;
  const core::SubstanceVector& amounts;  // tonnes per year
  // Column 0 holds the substance's name, column 1 the first limit and column 2 the second.
  const ui::StringGrid& grid;
  const ui::Edit& ecological;
  std::string_view limitError;
  std::string_view note1;
  std::array<std::string_view, 3> sumLabels;
  // Goes to massDecimals together with the substance's index to choose the decimals of its masses.
  bool air;
};

namespace {

constexpr std::string_view kNote2 =
    "<li>Дополнительный коэффициент при выбросе за загрязняющих веществ в атмосферный воздух "
    "городов &#150; ";

using C = LedgerColumn;
using T = FeeTier;

// Amounts and limits in tonnes per year, the rates and fees in roubles.
constexpr auto kTieredColumns = std::to_array<TableColumn>({
    {C::Name},
    {C::Amount, kBySubstance},
    {C::Limit, kBySubstance},
    {C::Limit, kBySubstance},
    {C::Rate, 2},
    {C::LimitRate, 2},
    {C::Fee, 2, T::WithinNorms},
    {C::Fee, 2, T::WithinLimit},
    {C::Fee, 2, T::OverLimit},
    {C::Total, 2},
});

// The header of a tiered table: the limits of columns 2 and 3 are named by the report.
constexpr std::array<HeaderCell, 13> tieredHeader(std::string_view permitted,
                                                  std::string_view agreed) {
  // The cells stand in the order the page writes them, row 0 and then row 1, each from the left.
  // Their first and last columns count the ten of kTieredColumns, 0 to 9, so a column added there
  // moves the spans here.
  return {{{"Наименование загрязняющего вещества", 0, 0, 0, 2},
           {"Фактическая масса выброса", 0, 1, 1, 2},
           {"Нормативы выброса", 0, 2, 3},
           {"Норматив платы", 0, 4, 5},
           {"Плата за выброс загрязняющих веществ", 0, 6, 9},
           {permitted, 1, 2, 2},
           {agreed, 1, 3, 3},
           {"Норматив<br>руб/т", 1, 4, 4},
           {"Лимит<br>руб/год", 1, 5, 5},
           {"В пределах нормативов<br>руб", 1, 6, 6},
           {"В пределах лимита<br>руб", 1, 7, 7},
           {"Сверхлимит<br>руб", 1, 8, 8},
           {"Всего<br>руб", 1, 9, 9}}};
}

// A named array, because ReportTable keeps only a span over its cells: the header must live as
// long as the table that points to it.
constexpr auto kAirHeader = tieredHeader("ПДВ<br>т/год", "ВСВ<br>т/год");
constexpr auto kDischargeHeader = tieredHeader("ПДС<br>т/год", "ВСС<br>т/год");

}  // namespace

// The extern declaration in ReportTable.h gives this constant external linkage; constexpr alone
// would keep it to this file. The index stays 0, as the report has one table.
constexpr ReportTable kAirTable{.report = SummaryRow::Air,
                                .name = "Атмосфера",
                                .chartName = "воздух",
                                .grid = FeeGrid::Air,
                                .columns = kTieredColumns,
                                .header = kAirHeader};
constexpr ReportTable kWaterTable{.report = SummaryRow::Water,
                                  .name = "Вода",
                                  .chartName = "вода",
                                  .grid = FeeGrid::Water,
                                  .columns = kTieredColumns,
                                  .header = kDischargeHeader};
constexpr ReportTable kRunoffTable{.report = SummaryRow::Runoff,
                                   .name = "Неорганизованный сброс",
                                   .chartName = "неорганизованный сброс",
                                   .grid = FeeGrid::Runoff,
                                   .columns = kTieredColumns,
                                   .header = kDischargeHeader};

// On failure the user is told the full path and the payment window is hidden before nullptr is
// returned, so a caller has only to stop.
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

// An empty cell counts as a limit of 0, not as an error. With 5 in the first limit and nothing in
// the second, the second is 0, lies below the first and brings the warning.
double TForm4::limit(const ui::StringGrid& grid, int col, int row) {
  const std::string& text = grid.cell(col, row);
  return text.empty() ? 0.0 : core::parseNumber(text);
}

// The warning is recorded even when silent, so an output without boxes can still tell it.
// tieredLedger also relies on the record to warn once per report.
void TForm4::warn(ReportLedger& report, std::string_view text, std::string_view concerns,
                  bool silent) const {
  report.warnings.emplace_back(text);
  if (!silent) {
    app_.showMessage(std::string(texts::kLimitError) + "\r" + std::string(text),
                     std::string(concerns));
  }
}

void TForm4::writeReport(std::string_view fileName, ReportLedger (TForm4::*compute)(bool) const) {
  // The page is created before anything is read: a page that cannot be created leaves
  // the report's row at 0 and reads none of its limits.
  const std::unique_ptr<PageSink> sink = createPage(std::string(fileName));
  if (sink == nullptr) return;
  // Computing with silent false lets the limit box appear. If a text cannot be read, the exception
  // leaves from here, the sink is dropped without commit and the previous page stays.
  const ReportLedger report = (this->*compute)(false);
  writeReportPage(*sink, report);
  sink->commit();
  // The matrix is filled only after the commit, so a page that failed to be written puts no sums
  // there. The loop ends before kRowTotal and leaves that column alone.
  auto& row = matrix_[at(report.row)];
  for (std::size_t col = 0; col < kRowTotal; ++col) row[col] = report.matrixCells[col];
}

// Reads the coefficient, then takes the listed substances in order: reads and rounds both limits,
// warns if they are reversed, computes the fee, adds it to the sums and stores the row. The notes
// and totals follow once every row is done. A text that is not a number ends the whole computation
// with an exception, so no partial ledger is returned.
ReportLedger TForm4::tieredLedger(const Tiered& t, bool silent) const {
  ReportLedger report{.row = t.matrixRow, .fileName = t.fileName, .title = t.title};
  LedgerTable& table = report.tables.emplace_back(LedgerTable{.declared = &t.table});

  // The substances of the rows from `from` on whose second limit lies below the first,
  // compared as below, one a line. The box is shown where the first of them is met, as it
  // always was: a later row whose limits cannot be read stops the loop with a box of its
  // own after this one, and is left out here.
  const auto below = [&t](std::size_t from) {
    std::string names;
    for (std::size_t n = from; n < t.rows.size(); ++n) {
      const int row = static_cast<int>(n);
      const std::uint8_t d = massDecimals(t.rows[n].index, t.air);
      try {
        const double p = roundedTo(limit(t.grid, 1, row), d);
        // Equal limits are in order: only a second limit strictly below the first puts the name on
        // the list.
        if (roundedTo(limit(t.grid, 2, row), d) >= p) continue;
      } catch (const core::ConversionError&) {
        continue;
      }
      if (!names.empty()) names += '\n';
      names += t.grid.cell(0, row);
    }
    return names;
  };
  TieredFee sums;
  // Read ahead of the rows, so an error in a coefficient is met before one in a limit and before
  // the limit warning.
  const core::Ext k = coefficient(t.ecological);
  int r = 0;
  for (const Listed& listed : t.rows) {
    const auto i = static_cast<std::size_t>(listed.index);
    const std::uint8_t d = massDecimals(listed.index, t.air);
    const double typedP = limit(t.grid, 1, r);  // both read before either is rounded
    const double typedV = limit(t.grid, 2, r);
    const double p = roundedTo(typedP, d);
    const double v = roundedTo(typedV, d);
    // A runoff substance that no category rates is charged nothing (the window names it).
    const double rate = listed.record != nullptr ? listed.record->rate1 : 0.0;
    // Checked on the rounded limits, so a difference that vanishes at the substance's decimals
    // brings no warning. Only the first such row warns, since its list already names the later
    // ones. The computation goes on with the limits as they are.
    if (v < p && report.warnings.empty()) {
      warn(report, t.limitError, below(static_cast<std::size_t>(r)), silent);
    }
    // The fee is charged on the rounded limits, the same numbers the row shows, while the amount
    // goes in as the totals hold it.
    const TieredFee fee = tieredFee(t.amounts[i], p, v, rate, k);
    sums += fee;
    // One text and nine numbers in the order of kTieredColumns, so the two must change together.
    // The last argument, d, serves the mass columns marked kBySubstance. The limit rate is five
    // times the rate: 2.5 gives 12.5.
    table.rows.push_back(LedgerRow{
        .substance = listed.index,
        .category = listed.category,
        .gridRow = r,
        .cells = declaredCells(t.table, {core::SubstanceCatalogue[i]},
                               {t.amounts[i], p, v, rate, (core::Ext(5.0L) * rate).toDouble(),
                                fee.withinNorms, fee.withinLimit, fee.overLimit, fee.total()},
                               d),
    });
    ++r;
  }
  // Sums and labels are paired by position, and both follow the tiers: within the norms, within
  // the limit, over the limit.
  settle(report, {LedgerNote{t.note1, t.ecological.text()}, LedgerNote{kNote2, Edit5.text()}},
         CheckBox8.checked(),
         {{t.sumLabels[0], sums.withinNorms},
          {t.sumLabels[1], sums.withinLimit},
          {t.sumLabels[2], sums.overLimit}});
  // Taken from the sums in the report, so it must come after settle; the order of the sums becomes
  // the order of the matrix columns.
  report.matrixCells = {report.sums[0].value, report.sums[1].value, report.sums[2].value};
  return report;
}

// Edit1 is also the ecological coefficient of the mobile-sources report, so a change to that field
// moves both fees.
ReportLedger TForm4::airLedger(bool silent) const {
  return tieredLedger(
      Tiered{
          .matrixRow = SummaryRow::Air,
          .fileName = texts::kAirPage,
          .title = "Расчет платы за выбросы загрязняющих веществ в атмосферный воздух от "
                   "стационарных источников",
          .table = kAirTable,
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
          .air = true,
      },
      silent);
}

namespace {

// Shared by the water and runoff reports, in the order of the three tiers that tieredLedger pairs
// them with.
constexpr std::array<std::string_view, 3> kDischargeSums = {
    "<tr><td><div align=right>за предельно допустимые сбросы &#150;<td>",
    "<tr><td><div align=right>за временно согласованные сбросы &#150;<td>",
    "<tr><td><div align=right>за сверхлимитные с бросы &#150;<td>"};

}  // namespace

// Reads the same vector of amounts as the air report; what separates the two is the listing, which
// picks the substances by their catalogue index.
ReportLedger TForm4::waterLedger(bool silent) const {
  return tieredLedger(
      Tiered{
          .matrixRow = SummaryRow::Water,
          .fileName = texts::kWaterPage,
          .title = "Расчет платы за сбросы загрязняющих веществ в водные объекты",
          .table = kWaterTable,
          .rows = waterListing(),
          .amounts = totals_.Main,
          .grid = StringGrid2,
          .ecological = Edit3,
          .limitError = "Вода: ВСС меньше ПДС",
          .note1 = texts::kEcologicalNote,
          .sumLabels = kDischargeSums,
          .air = false,
      },
      silent);
}

// Takes its amounts from the separate Runoff totals, so a substance discharged both ways is
// charged in each report for its own quantity.
ReportLedger TForm4::runoffLedger(bool silent) const {
  return tieredLedger(
      Tiered{
          .matrixRow = SummaryRow::Runoff,
          .fileName = texts::kRunoffPage,
          .title = "Расчет платы за неорганизованный сброс",
          .table = kRunoffTable,
          .rows = runoffListing(),
          .amounts = totals_.Runoff,
          .grid = StringGrid4,
          .ecological = Edit2,
          .limitError = "Неорганизованный сброс: ВСС меньше ПДС",
          .note1 = texts::kEcologicalNote,
          .sumLabels = kDischargeSums,
          .air = false,
      },
      silent);
}

// The page's name is given here as well as in the ledger, because the page is created before the
// ledger exists; the two must stay the same.
void TForm4::ItogVozduh() {
  writeReport(texts::kAirPage, &TForm4::airLedger);
}
void TForm4::ItogVoda() {
  writeReport(texts::kWaterPage, &TForm4::waterLedger);
}
// The matrix row to fill comes from the ledger's own row, so passing another report's ledger here
// would overwrite that report's sums.
void TForm4::ItogSbros() {
  writeReport(texts::kRunoffPage, &TForm4::runoffLedger);
}

}  // namespace payment
