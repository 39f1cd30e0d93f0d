#pragma once
// Everything the program quantifies shares one index space: air pollutants, kinds of
// waste, kinds of vehicles, mobile-source fuels and water pollutants. A formula, a table
// or a report names an entry by its `Substance`; the vectors hold one cell per entry.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace core {

// The entries in catalogue order (core/Catalogue.def); an entry's place there is its
// catalogue index, which the rate file and the limits name.
enum class Substance : std::size_t {
#define SUBSTANCE(ID, KIND, NAME) ID,
#include "core/Catalogue.def"
};

// What an entry names, which decides the report that charges it.
enum class SubstanceKind : std::uint8_t { AirPollutant, Waste, Vehicle, Fuel, WaterPollutant };

struct SubstanceRow {
  Substance id;
  SubstanceKind kind;
  std::string_view name;  // as shown in logs, grids and reports, typos included
};

namespace catalogue {

using enum Substance;
using enum SubstanceKind;

// One row per entry, in catalogue order.
inline constexpr auto kRows = std::to_array<SubstanceRow>({
#define SUBSTANCE(ID, KIND, NAME) {ID, KIND, NAME},
#include "core/Catalogue.def"
});

}  // namespace catalogue

inline constexpr std::size_t SUBSTANCE_COUNT = catalogue::kRows.size();

constexpr std::size_t indexOf(Substance s) {
  return static_cast<std::size_t>(s);
}

constexpr SubstanceKind kindOf(std::size_t index) {
  return catalogue::kRows[index].kind;
}
constexpr SubstanceKind kindOf(Substance s) {
  return kindOf(indexOf(s));
}

// Whether a catalogue index, as the rate file or a grid row carries it, is an entry of
// that kind; an index outside the catalogue is of none.
constexpr bool isKind(int index, SubstanceKind kind) {
  return index >= 0 && static_cast<std::size_t>(index) < SUBSTANCE_COUNT &&
         kindOf(static_cast<std::size_t>(index)) == kind;
}

// The names by catalogue index.
inline constexpr std::array<std::string_view, SUBSTANCE_COUNT> SubstanceCatalogue = [] {
  std::array<std::string_view, SUBSTANCE_COUNT> names{};
  std::ranges::transform(catalogue::kRows, names.begin(), &SubstanceRow::name);
  return names;
}();

constexpr std::string_view nameOf(Substance s) {
  return SubstanceCatalogue[indexOf(s)];
}

// Checks for the tables of the source modules, at compile time: every row that names an
// entry (through the projection `substance`) names one of the expected kind, and where a
// row also spells the entry's name (through `name`), the spelling is the catalogue's.
template <class Rows, class Projection = std::identity>
constexpr bool allOfKind(const Rows& rows, SubstanceKind kind, Projection substance = {}) {
  return std::ranges::all_of(
      rows, [kind](Substance s) { return kindOf(s) == kind; }, substance);
}
template <class Rows, class Projection, class Name>
constexpr bool namedAsInCatalogue(const Rows& rows, Projection substance, Name name) {
  return std::ranges::all_of(rows, [&](const auto& row) {
    return nameOf(std::invoke(substance, row)) == std::invoke(name, row);
  });
}

// Cells by catalogue index; what a cell measures depends on the vector.
using SubstanceVector = std::array<double, SUBSTANCE_COUNT>;

constexpr double& cell(SubstanceVector& v, Substance s) {
  return v[indexOf(s)];
}
constexpr double cell(const SubstanceVector& v, Substance s) {
  return v[indexOf(s)];
}

// The program-wide sums of one calculation run.
struct Totals {
  SubstanceVector Main{};        // tonnes per year (fuels: the amounts as typed)
  SubstanceVector Runoff{};      // surface runoff, tonnes per year
  SubstanceVector WasteHalf1{};  // first half-year waste, cubic metres
  SubstanceVector WasteHalf2{};  // second half-year waste, tonnes
  void clear() { *this = Totals{}; }
};

}  // namespace core
