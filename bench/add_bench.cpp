// "Добавить" again and again in one group, in the control layer: the time of N entries
// should grow as N. The log memo is measured alone beside it.
#include <benchmark/benchmark.h>

#include "Growth.h"
#include "Livestock.h"

namespace {

constexpr int kLinesPerEntry = 3;

// N livestock entries added through the application's entry point, in a fresh program.
void AddEntries(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto group = std::make_unique<bench::Livestock>();
    group->open();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) group->addEntry();
    state.PauseTiming();
    if (group->logged() != n) state.SkipWithError("an entry was not logged");
    group.reset();
    state.ResumeTiming();
  }
  bench::countPerEntry(state, n);
}
// 100 000 too, in the control layer: the memory per entry is read between the sizes.
BENCHMARK(AddEntries)
    ->Apply(bench::entryCounts)
    ->Arg(100000)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The log alone: the lines that N entries append to a memo.
void MemoAppend(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  ui::Form form("Form", "", ui::Rect{0, 0, 100, 100});
  auto& memo = form.add<ui::Memo>("Memo", form, "", ui::Rect{0, 0, 100, 100});
  for (auto _ : state) {
    state.PauseTiming();
    memo.setText("Добавленно:");
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      memo.add("==============" + std::to_string(i % 256) + "==============");
      memo.add("Тип животного: КРС");
      memo.add("Количество: 100 шт");
    }
    benchmark::DoNotOptimize(memo.lineCount());
  }
  bench::countPerEntry(state, n);
  state.counters["lines"] = static_cast<double>(n * kLinesPerEntry);
}
BENCHMARK(MemoAppend)->Apply(bench::entryCounts)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
