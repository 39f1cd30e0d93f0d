#pragma once
// What a module adds into the totals in the calculation run, by the roster's Into, and
// the check at compile time that a module's vectors hold what its row says it adds.

#include "app/SourceTable.h"
#include "core/Catalogue.h"

namespace app {

template <class M>
concept WithAddedEntries = requires(const M& m) {
  m.entries.Added;
};

template <class M>
concept WithHalfYears = requires(const M& m) {
  m.CurrentHalf1;
  m.CurrentHalf2;
  m.entries.AddedHalf1;
  m.entries.AddedHalf2;
};

template <class M>
concept AddingEntries = requires(M& m) {
  m.AddEntry();
};

// A module that tells, without changing, the entry its inputs would add.
template <class M>
concept Previewing = requires(const M& m) {
  m.Preview();
};

// Whether `into` takes every vector of the module and only those: a multi-entry module
// listed as adding Current alone would lose its added entries.
template <class M>
constexpr bool fits(Into into) {
  switch (into) {
    case Into::MainCurrent:
    case Into::RunoffCurrent:
      return !WithAddedEntries<M> && !WithHalfYears<M>;
    case Into::MainCurrentAdded:
      return WithAddedEntries<M> && !WithHalfYears<M>;
    case Into::MainCurrentAddedHalfYear:
      return WithAddedEntries<M> && WithHalfYears<M>;
  }
  return false;
}

// Totals += the module's vectors, cell by cell in the checked extended type: an overflow
// is the floating-point error, never an infinity in a total.
void addCells(core::SubstanceVector& total, const core::SubstanceVector& a);
void addCells(core::SubstanceVector& total, const core::SubstanceVector& a,
              const core::SubstanceVector& b);

// Adds the module's vectors as `into` says; the roster's rows are checked with fits, so
// no vector is left out.
template <class M>
void contribute(core::Totals& t, const M& m, Into into) {
  if constexpr (WithAddedEntries<M>) {
    addCells(t.Main, m.Current, m.entries.Added);
    if constexpr (WithHalfYears<M>) {
      addCells(t.WasteHalf1, m.CurrentHalf1, m.entries.AddedHalf1);
      addCells(t.WasteHalf2, m.CurrentHalf2, m.entries.AddedHalf2);
    }
  } else {
    addCells(into == Into::RunoffCurrent ? t.Runoff : t.Main, m.Current);
  }
}

}  // namespace app
