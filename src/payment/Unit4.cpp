// The payment window's activation: the rates loaded, the twins folded, the grids listed
// with the limits kept for their substances.
#include "payment/Unit4.h"

#include <algorithm>

#include "payment/Format.h"
#include "payment/Texts.h"

namespace payment {

namespace {

constexpr int kGridRows = 100;

std::string_view name(int index) {
  return core::SubstanceCatalogue[static_cast<std::size_t>(index)];
}

// The kinds of substance by catalogue index.
constexpr bool airSubstance(int i) {
  return core::isKind(i, core::SubstanceKind::AirPollutant);
}
constexpr bool wasteKind(int i) {
  return core::isKind(i, core::SubstanceKind::Waste);
}
constexpr bool waterSubstance(int i) {
  return core::isKind(i, core::SubstanceKind::WaterPollutant);
}
constexpr bool fuel(int i) {
  return core::isKind(i, core::SubstanceKind::Fuel);
}

// The fuels of the catalogue are those of the flags' range, and no other entry.
constexpr bool fuelsInFlagRange() {
  for (int i = 0; i != static_cast<int>(core::SUBSTANCE_COUNT); ++i) {
    if (fuel(i) != (i >= kFirstFuel && i <= kLastFuel)) return false;
  }
  return true;
}
static_assert(fuelsInFlagRange());
static_assert(std::tuple_size_v<FuelControlSplit> == kLastFuel - kFirstFuel + 1);

// The twin catalogue entries: the amount of `twin` is counted under `kept`.
struct Twin {
  core::Substance kept;
  core::Substance twin;
};
constexpr auto kTwins = std::to_array<Twin>({
    {core::Substance::ManganeseAndItsCompounds, core::Substance::ManganeseAndCompounds},
    {core::Substance::AmmoniumNitrogen, core::Substance::AmmoniumNitrogenOfRunoff},
    {core::Substance::BlackCarbon, core::Substance::Soot},
});
static_assert(kTwins.size() == 3);
static_assert(std::ranges::all_of(kTwins, [](const Twin& t) {
  return core::kindOf(t.kept) == core::kindOf(t.twin) && t.kept != t.twin;
}));

// An amount of a read-only column, in the decimals of its report's mass column.
struct Amounts {
  int col;
  const core::SubstanceVector& of;  // tonnes a year, or cubic metres for a first half-year
};

std::string amountText(double amount, int decimals) {
  std::string text = fixedPoint(amount, 0, decimals);
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

void list(ui::StringGrid& grid, const std::vector<Listed>& rows,
          std::initializer_list<Amounts> amounts, bool air = false) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const int row = static_cast<int>(r);
    const int index = rows[r].index;
    grid.setCell(0, row, name(index));  // grows past 100 rows
    for (const Amounts& a : amounts) {
      grid.setCell(a.col, row,
                   amountText(a.of[static_cast<std::size_t>(index)], massDecimals(index, air)));
    }
  }
}

void empty(ui::StringGrid& grid) {
  grid.setRowCount(kGridRows);
  grid.emptyCells();
}

}  // namespace

void TForm4::OpenCena() {
  rates_.clear();
  const RecordRead read = readRecords(rateFile());
  for (const RateRecord& r : read.records) rates_.append(r);
  if (!read.ok()) {
    app_.showMessage(std::string(texts::kRatesDamaged));
    BitBtn1.setEnabled(false);
  } else {
    BitBtn1.setEnabled(true);
  }
}

void TForm4::FormActivate() {
  OpenCena();
  for (const Twin& t : kTwins) {
    double& kept = core::cell(totals_.Main, t.kept);
    double& twin = core::cell(totals_.Main, t.twin);
    kept = (core::Ext(kept) + twin).toDouble();
    twin = 0;
  }
  const auto grids = {&StringGrid1, &StringGrid2, &StringGrid4, &StringGrid3, &StringGrid5};
  for (ui::StringGrid* g : grids) empty(*g);
  // The limit boxes and "Курортная зона" keep their state: a permit does not change when
  // the user looks elsewhere or recomputes the amounts.
  const std::vector<Listed> air = airListing();
  airDecimals_.clear();
  for (const Listed& row : air) airDecimals_.push_back(massDecimals(row.index, true));
  list(StringGrid1, air, {{3, totals_.Main}}, true);
  list(StringGrid2, waterListing(), {{3, totals_.Main}});
  list(StringGrid4, runoffListing(), {{3, totals_.Runoff}});
  list(StringGrid3, wasteYearListing(), {{2, totals_.Main}});
  list(StringGrid5, wasteHalfYearListing(), {{3, totals_.WasteHalf1}, {4, totals_.WasteHalf2}});
  for (ui::StringGrid* g : grids) {
    kept_.restore(*g);
    markDoubtful(*g, 0, g->rowCount());
  }
  showUnrated();
}

std::vector<Listed> TForm4::airListing() const {
  std::vector<Listed> out;
  for (const RateRecord& r : rates_.category(kAir)) {
    if (totals_.Main[static_cast<std::size_t>(r.index)] != 0) out.push_back({r.index, &r, kAir});
  }
  return out;
}

std::vector<Listed> TForm4::waterListing() const {
  std::vector<Listed> out;
  for (const RateRecord& r : rates_.category(kWater)) {
    if (totals_.Main[static_cast<std::size_t>(r.index)] != 0) out.push_back({r.index, &r, kWater});
  }
  return out;
}

std::vector<Listed> TForm4::runoffListing() const {
  std::vector<Listed> out;
  for (int i = 0; i < static_cast<int>(core::SUBSTANCE_COUNT); ++i) {
    if (totals_.Runoff[static_cast<std::size_t>(i)] == 0) continue;
    // The first record of each category; a later category's match replaces an earlier one.
    Listed row{i, nullptr, -1};
    for (int c = 0; c < kCategoryCount; ++c) {
      if (const RateRecord* r = rates_.first(c, i); r != nullptr) row = Listed{i, r, c};
    }
    out.push_back(row);
  }
  return out;
}

std::vector<Listed> TForm4::wasteYearListing() const {
  std::vector<Listed> out;
  for (int c = kWasteFirst; c <= kWasteLast; ++c) {
    for (const RateRecord& r : rates_.category(c)) {
      if (totals_.Main[static_cast<std::size_t>(r.index)] != 0) out.push_back({r.index, &r, c});
    }
  }
  return out;
}

std::vector<Listed> TForm4::wasteHalfYearListing() const {
  std::vector<Listed> out;
  for (int c = kWasteFirst; c <= kWasteLast; ++c) {
    for (const RateRecord& r : rates_.category(c)) {
      const auto i = static_cast<std::size_t>(r.index);
      if (totals_.WasteHalf1[i] != 0 || totals_.WasteHalf2[i] != 0) out.push_back({r.index, &r, c});
    }
  }
  return out;
}

std::vector<Listed> TForm4::fuelListing() const {
  std::vector<Listed> out;
  for (const RateRecord& r : rates_.category(kFuel)) {
    // Control flags exist for the six fuels only; a fuel rate on any other index is not
    // a fuel and is not charged as one.
    if (fuel(r.index) && totals_.Main[static_cast<std::size_t>(r.index)] != 0) {
      out.push_back({r.index, &r, kFuel});
    }
  }
  return out;
}

// Every substance with an amount that its report cannot rate, so that no emission drops
// out of the fee unseen; in the order of the reports. Tonnes a year, cubic metres and
// tonnes by half-year for waste, tonnes or cubic metres of fuel.
std::vector<UnratedSubstance> TForm4::unrated() const {
  std::vector<UnratedSubstance> out;
  const auto& t = totals_;
  auto at = [](const core::SubstanceVector& v, int i) { return v[static_cast<std::size_t>(i)]; };
  auto note = [&](std::string_view medium, auto kind, const core::SubstanceVector& year,
                  std::string_view unit, int from, int to, bool halves = false) {
    for (int i = 0; i < static_cast<int>(core::SUBSTANCE_COUNT); ++i) {
      if (!kind(i) || rates_.rates(from, to, i)) continue;
      UnratedSubstance s{.medium = medium, .name = name(i)};
      if (at(year, i) != 0) s.amounts.push_back({at(year, i), unit, ""});
      // Waste placed by half-years: both halves, as its grid lists them.
      if (halves && (at(t.WasteHalf1, i) != 0 || at(t.WasteHalf2, i) != 0)) {
        s.amounts.push_back({at(t.WasteHalf1, i), "куб.м", "I пол."});
        s.amounts.push_back({at(t.WasteHalf2, i), "т", "II пол."});
      }
      if (!s.amounts.empty()) out.push_back(std::move(s));
    }
  };
  note(texts::kUnratedAir, airSubstance, t.Main, "т", kAir, kAir);
  note(texts::kUnratedWater, waterSubstance, t.Main, "т", kWater, kWater);
  // Each runoff substance once, in any category; its report lists it unrated too.
  note(
      texts::kUnratedRunoff, [](int) { return true; }, t.Runoff, "т", 0, kCategoryCount - 1);
  note(texts::kUnratedWaste, wasteKind, t.Main, "т", kWasteFirst, kWasteLast, true);
  note(texts::kUnratedFuel, fuel, t.Main, "т (куб.м)", kFuel, kFuel);
  return out;
}

void TForm4::showUnrated() {
  Memo1.clear();
  for (const UnratedSubstance& s : unrated()) Memo1.add(s.line());
  const bool any = !Memo1.lines().empty();
  Label13.setVisible(any);
  Memo1.setVisible(any);
}

std::string TForm4::rateFile() const {
  if (!rateFileOverride_.empty()) return rateFileOverride_;
  return save_.ProgramFolder() + std::string(texts::kRateFile);
}

bool TForm4::rated(const ui::StringGrid& grid, std::string_view substance) const {
  struct Categories {
    const ui::StringGrid* grid;
    int from;
    int to;
  };
  const auto categories = std::to_array<Categories>({{&StringGrid1, kAir, kAir},
                                                     {&StringGrid2, kWater, kWater},
                                                     {&StringGrid3, kWasteFirst, kWasteLast},
                                                     {&StringGrid5, kWasteFirst, kWasteLast}});
  const auto* own = std::ranges::find(categories, &grid, &Categories::grid);
  // The rates as an activation loads them: this window may never have been active.
  RateTable file;
  for (const RateRecord& r : readRecords(rateFile()).records) file.append(r);
  for (int i = 0; i < static_cast<int>(core::SUBSTANCE_COUNT); ++i) {
    if (name(i) != substance) continue;
    if (own == categories.end() || file.rates(own->from, own->to, i)) return true;
  }
  return false;
}

ui::PagesReport TForm4::pages() const {
  ui::PagesReport report{.folder = pagesFolder_};
  for (std::string_view page : texts::kPages) {
    const std::string name(page);
    report.pages.push_back({name, ledger_.written(name)});
  }
  if (ledger_.written(std::string(texts::kSummaryPage))) {
    report.openPage = std::string(texts::kSummaryPage);
  }
  return report;
}

ui::Place TForm4::placeOf(const std::string& typed) const {
  const auto bad = [&typed](const std::string& text) { return !text.empty() && text == typed; };
  struct Read {
    const ui::Edit& ecological;
    const ui::StringGrid& grid;
  };
  if (bad(Edit5.text())) return {&Edit5};
  for (const Read& r :
       {Read{Edit1, StringGrid1}, Read{Edit3, StringGrid2}, Read{Edit2, StringGrid4},
        Read{Edit4, StringGrid3}, Read{Edit4, StringGrid5}}) {
    if (bad(r.ecological.text())) return {&r.ecological};
    for (int row = 0; row < r.grid.rowCount(); ++row) {
      for (int col = 1; col < r.grid.colCount() && !r.grid.readOnly(col); ++col) {
        if (bad(r.grid.cell(col, row))) return {&r.grid, col, row};
      }
    }
  }
  return {};
}

}  // namespace payment
