// The payment cycle of a whole enterprise, in process: the calculation run, the payment
// window's activation, the six pages written into tmpfs, and all of it as a user does it.
#include <benchmark/benchmark.h>

#include "Enterprise.h"

namespace {

using bench::Enterprise;

// Microseconds of wall time, the median of five runs against the machine's load.
void measured(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

ui::Action activation(ui::Form& form) {
  return ui::Action{.kind = ui::ActionKind::Activate, .form = &form};
}

// "РАСЧЕТ" alone: the 23 modules compute and their vectors are summed into the totals.
// The payment window is already the active one, so showing it activates nothing.
void CalculationRun(benchmark::State& state) {
  Enterprise e;
  app::Program& p = e.program();
  e.run({e.scenario().limits.front()});  // the user's "РАСЧЕТ": the payment window shown
  for (auto _ : state) {
    p.form1.BitBtn1Click();
    benchmark::DoNotOptimize(p.totals.Main.data());
  }
  e.expectQuiet();
}
BENCHMARK(CalculationRun)->Apply(measured);

// The payment window activated by the user coming back to it from the main window: the
// rates read from cena.dat, the twins folded, the five grids emptied and listed.
void PaymentActivation(benchmark::State& state) {
  Enterprise e;
  app::Program& p = e.program();
  e.run({e.scenario().limits.front()});
  for (auto _ : state) {
    const bool done = p.app.perform(activation(p.form1.form)).accepted &&
                      p.app.perform(activation(p.form4.form)).accepted;
    if (!done) state.SkipWithError("an activation was refused");
  }
  e.expectQuiet();
}
BENCHMARK(PaymentActivation)->Apply(measured);

// The user's click of "РАСЧЕТ" with the payment window open behind: the run and then the
// payment window's activation.
void RunAndActivation(benchmark::State& state) {
  Enterprise e;
  const std::vector<script::Command> run = {e.scenario().limits.front()};
  for (auto _ : state) e.run(run);
  e.expectQuiet();
}
BENCHMARK(RunAndActivation)->Apply(measured);

// "Расчет платы": the report-folder dialog answered with the tmpfs folder, the five
// payment reports and the summary page written there. The run, the activation and the
// limits before it are not timed.
void SixPages(benchmark::State& state) {
  Enterprise e;
  for (auto _ : state) {
    state.PauseTiming();
    e.run(e.scenario().limits);
    state.ResumeTiming();
    e.run(e.scenario().pages);
  }
  e.expectQuiet();
}
BENCHMARK(SixPages)->Apply(measured);

// The whole cycle as the scenario does it: "РАСЧЕТ", the limits typed on every tab and
// "Расчет платы" with the six pages.
void PaymentCycle(benchmark::State& state) {
  Enterprise e;
  const std::vector<script::Command> cycle = e.scenario().cycle();
  for (auto _ : state) e.run(cycle);
  e.expectQuiet();
}
BENCHMARK(PaymentCycle)->Apply(measured);

// The whole scenario in process, as ecofee-script runs it but without starting a process:
// program start, the enterprise typed in, one payment cycle.
void FullScenario(benchmark::State& state) {
  bench::MemoryFolder folder;
  const bench::Scenario scenario = bench::fullEnterprise(folder.path());
  const std::vector<script::Command> cycle = scenario.cycle();
  std::ostringstream out;
  for (auto _ : state) {
    script::ScriptRunner runner(folder.programFile(), out);
    runner.run(scenario.inputs);
    runner.run(cycle);
  }
  if (!out.str().empty()) state.SkipWithError("the program showed a message box");
}
BENCHMARK(FullScenario)->Apply(measured);

// Program start: the three windows and the 23 modules created, the main window shown.
void ProgramStart(benchmark::State& state) {
  bench::MemoryFolder folder;
  std::ostringstream out;
  for (auto _ : state) {
    script::ScriptRunner runner(folder.programFile(), out);
    benchmark::DoNotOptimize(&runner);
  }
}
BENCHMARK(ProgramStart)->Apply(measured);

}  // namespace
