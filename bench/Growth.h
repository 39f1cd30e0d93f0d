#pragma once
// How the time of N entries grows: the same entry counts for every such benchmark, and
// the time per entry, which stays the same at every N when the time grows as N.

#include <benchmark/benchmark.h>

namespace bench {

inline void entryCounts(benchmark::internal::Benchmark* b) {
  b->Arg(1250)->Arg(2500)->Arg(5000)->Arg(10000);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

inline void countPerEntry(benchmark::State& state, int n) {
  state.SetComplexityN(n);
  state.counters["per_entry"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}

}  // namespace bench
