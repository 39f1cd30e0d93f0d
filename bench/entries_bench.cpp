// One entry removed or changed in a group of 1 000 entries, through the application's
// entry point: the user waits for it, so it should take less than a screen frame (16 ms).
#include <benchmark/benchmark.h>

#include "Entries.h"

namespace {

void RemoveEntry(benchmark::State& state) {
  bench::Entries group;
  for (auto _ : state) {
    group.removeOne();
    state.PauseTiming();
    group.refill();
    state.ResumeTiming();
  }
  if (!group.whole()) state.SkipWithError("the entries did not add up");
}
BENCHMARK(RemoveEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

void ChangeEntry(benchmark::State& state) {
  bench::Entries group;
  for (auto _ : state) group.changeOne();
  if (!group.whole()) state.SkipWithError("the entries did not add up");
}
BENCHMARK(ChangeEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
