// One entry removed or changed in a group of 1 000, 10 000 and 100 000 entries, through the
// application's entry point: the user waits for it, so it should take less than a screen
// frame (16 ms).
#include <benchmark/benchmark.h>

#include "Entries.h"

namespace {

void entrySizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000);
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
}

void RemoveEntry(benchmark::State& state) {
  bench::Entries group(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    group.removeOne();
    state.PauseTiming();
    group.refill();
    state.ResumeTiming();
  }
  if (!group.whole()) state.SkipWithError("the entries did not add up");
}
BENCHMARK(RemoveEntry)->Apply(entrySizes);

void ChangeEntry(benchmark::State& state) {
  bench::Entries group(static_cast<int>(state.range(0)));
  for (auto _ : state) group.changeOne();
  if (!group.whole()) state.SkipWithError("the entries did not add up");
}
BENCHMARK(ChangeEntry)->Apply(entrySizes);

}  // namespace
