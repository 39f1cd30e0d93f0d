#pragma once
// The payment window: the rates, the limits and the coefficients of the fee, and the
// run of "Расчет платы" that writes the five payment reports and the summary page.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/Number.h"
#include "payment/FeeLedger.h"
#include "payment/PageLedger.h"
#include "payment/PageStore.h"
#include "payment/RateFile.h"
#include "payment/SummaryLines.h"
#include "payment/Unit4Limits.h"
#include "payment/Unit6.h"
#include "ui/Application.h"

namespace payment {

// A fuel burned by the vehicles, tonnes (cubic metres for the gases), by whether control
// of the vehicles was in place as each was entered.
struct FuelByControl {
  double withControl = 0;
  double withoutControl = 0;
};
// Per mobile-source fuel (index - kFirstFuel).
using FuelControlSplit = std::array<FuelByControl, 6>;
inline constexpr int kFirstFuel = static_cast<int>(core::indexOf(core::Substance::Kerosene));
inline constexpr int kLastFuel =
    static_cast<int>(core::indexOf(core::Substance::CompressedNaturalGas));

// A substance listed in a grid and charged in the same row of its report.
struct Listed {
  int index = 0;
  const RateRecord* record = nullptr;  // nullptr: a runoff substance that nothing rates
  int category = 0;
};

class TForm4 {
 public:
  // fuelControl reads the mobile-sources module's split by control when the report needs it.
  TForm4(ui::Application& app, core::Totals& totals, TTSave& save,
         std::function<FuelControlSplit()> fuelControl);

  ui::Form form;
  ui::Label& Label8;
  ui::Edit& Edit5;
  ui::CheckBox& CheckBox8;
  ui::PageControl& PageControl1;
  ui::TabSheet& TabSheet1;  // "Воздух"
  ui::Label& Label3;
  ui::Edit& Edit1;
  ui::Label& Label9;
  ui::CheckBox& CheckBox2;
  ui::CheckBox& CheckBox3;
  ui::StringGrid& StringGrid1;
  ui::Label& Label14;       // "Масса, т/год"
  ui::TabSheet& TabSheet2;  // "Вода"
  ui::Label& Label1;
  ui::Edit& Edit3;
  ui::Label& Label2;
  ui::CheckBox& CheckBox4;
  ui::CheckBox& CheckBox5;
  ui::StringGrid& StringGrid2;
  ui::Label& Label15;
  ui::TabSheet& TabSheet3;  // "Неорганизованный сброс"
  ui::Label& Label4;
  ui::Edit& Edit2;
  ui::Label& Label5;
  ui::CheckBox& CheckBox9;
  ui::CheckBox& CheckBox10;
  ui::StringGrid& StringGrid4;
  ui::Label& Label16;
  ui::TabSheet& TabSheet4;  // "Отходы"
  ui::Label& Label6;
  ui::Edit& Edit4;
  ui::Label& Label7;
  ui::CheckBox& CheckBox6;
  ui::StringGrid& StringGrid3;
  ui::Label& Label17;
  ui::Label& Label10;
  ui::CheckBox& CheckBox1;
  ui::Label& Label11;
  ui::Label& Label12;
  ui::StringGrid& StringGrid5;
  ui::Label& Label18;  // "I пол., куб.м"
  ui::Label& Label19;  // "II пол., т"
  ui::Label& Label13;  // the note of substances that no rate covers
  ui::Memo& Memo1;
  ui::Button& BitBtn1;

  void OpenCena();
  void FormActivate();
  void BitBtn1Click();
  void ItogVozduh();
  void ItogVoda();
  void ItogSbros();
  void ItogOthod();
  void ItogAvto();

  // The fee as "Расчет платы" would compute it from the window as it stands, but
  // silently: no page, no box (a report's warnings stay in its ledger), the matrix as it
  // was. A coefficient or limit that is not a number throws core::ConversionError with
  // its place.
  FeeLedger feeLedger() const;

  const RateTable& rates() const { return rates_; }
  const SummaryMatrix& matrix() const { return matrix_; }
  // Where the pages are written: the file system unless a test says otherwise.
  void setPageStore(PageStore& store) { ledger_.setStore(store); }
  // The six pages of the last run of "Расчет платы", each written or not.
  ui::PagesReport pages() const;

  // The listings of the grids, which the reports walk in the same order.
  std::vector<Listed> airListing() const;
  std::vector<Listed> waterListing() const;
  std::vector<Listed> runoffListing() const;
  std::vector<Listed> wasteYearListing() const;
  std::vector<Listed> wasteHalfYearListing() const;
  std::vector<Listed> fuelListing() const;
  // Whether a row named `substance` would be listed in the grid once the substance has an
  // amount: its report's categories in the rate file rate it (runoff rows are listed
  // rated or not).
  bool rated(const ui::StringGrid& grid, std::string_view substance) const;
  // The rate file the window reads at each activation: cena.dat in the program's folder,
  // unless another one was given (last year's rates, for a comparison).
  std::string rateFile() const;
  void useRateFile(std::string file) { rateFileOverride_ = std::move(file); }
  // The substances with an amount that no rate of their report covers: charged nothing.
  std::vector<UnratedSubstance> unrated() const;

 private:
  struct Tiered;
  // The limit boxes and the limit cells act on the kept limits.
  void bindLimits();
  // Marks the limits of the rows from `firstRow` to before `endRow` of a tiered grid
  // where a row's second limit lies below its first, as its report compares them.
  void markDoubtful(ui::StringGrid& grid, int firstRow, int endRow);
  // Whether the row's second limit, rounded as its report rounds it, lies below its first.
  bool doubtful(const ui::StringGrid& grid, int row, bool air) const;
  void showUnrated();
  // A report's ledger; unless silent, its warnings are shown as they arise.
  ReportLedger tieredLedger(const Tiered& report, bool silent) const;
  ReportLedger airLedger(bool silent) const;
  ReportLedger waterLedger(bool silent) const;
  ReportLedger runoffLedger(bool silent) const;
  ReportLedger wasteLedger(bool silent) const;
  ReportLedger mobileLedger(bool silent) const;
  // concerns: the box's informative text, the substances it is about, one a line.
  void warn(ReportLedger& report, std::string_view text, std::string_view concerns,
            bool silent) const;
  // A report of "Расчет платы": its page created, its ledger computed, the page written
  // from it and its sums put into the matrix.
  void writeReport(std::string_view fileName, ReportLedger (TForm4::*compute)(bool) const);
  void writeSummary();
  std::unique_ptr<PageSink> createPage(const std::string& fileName);
  core::Ext coefficient(const ui::Edit& ecological) const;
  static double limit(const ui::StringGrid& grid, int col, int row);
  // The edit or limit cell, in the order the reports read them, whose text is `typed`.
  ui::Place placeOf(const std::string& typed) const;

  ui::Application& app_;
  core::Totals& totals_;
  TTSave& save_;
  std::function<FuelControlSplit()> fuelControl_;
  RateTable rates_;
  KeptLimits kept_;
  std::vector<std::uint8_t> airDecimals_;  // of each air row, as its report rounds its limits
  SummaryMatrix matrix_{};
  FilePageStore files_;
  PageLedger ledger_{files_};
  PageStore* store_ = &ledger_;
  std::string pagesFolder_;       // where the last run wrote
  std::string rateFileOverride_;  // empty: cena.dat beside the program
};

}  // namespace payment
