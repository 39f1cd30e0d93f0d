// Opening a document and one undo each cost a replay of the document in a fresh program:
// both should grow as the number of actions, an undo at 1 000 actions within a screen
// frame (16 ms).
#include <benchmark/benchmark.h>

#include "Enterprise.h"
#include "Livestock.h"

namespace {

// A document of `actions` actions as a user makes one: the livestock group switched on,
// then "КРС", a head count and "Добавить" entry after entry.
std::filesystem::path livestockDocument(const bench::MemoryFolder& folder, int actions) {
  std::string script = "select ListBox1 \"Животноводческий комплекс\"\nclick CheckBox2\n";
  for (int n = 2; n + 3 <= actions; n += 3) script += "select ComboBox2 КРС\ntype Edit3 100\nadd\n";
  std::ostringstream out;
  script::ScriptRunner runner(folder.programFile(), out);
  runner.run(script::parseScript(script));
  const auto file = folder.path() / ("livestock-" + std::to_string(actions) + ".ecofee");
  if (!runner.session().saveAs(file).ok || !out.str().empty()) {
    throw std::runtime_error("the document could not be made");
  }
  return file;
}

void counters(benchmark::State& state, const document::Session& session) {
  const auto actions = static_cast<double>(session.journal().entries().size());
  state.counters["actions"] = actions;
  state.counters["per_action"] = benchmark::Counter(
      actions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "Открыть…": the file read, checked and replayed, the program put in place.
void OpenDocument(benchmark::State& state) {
  bench::MemoryFolder folder;
  const auto file = livestockDocument(folder, static_cast<int>(state.range(0)));
  bench::NoBoxes boxes;
  document::Session session({.programFile = folder.programFile()}, boxes, boxes);
  for (auto _ : state) {
    if (!session.open(file).ok) state.SkipWithError("the document did not open");
  }
  counters(state, session);
}
BENCHMARK(OpenDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Отменить" of the last "Добавить"; the "Повторить" that puts it back is not timed.
void UndoStep(benchmark::State& state) {
  bench::MemoryFolder folder;
  const auto file = livestockDocument(folder, static_cast<int>(state.range(0)));
  bench::NoBoxes boxes;
  document::Session session({.programFile = folder.programFile()}, boxes, boxes);
  if (!session.open(file).ok) state.SkipWithError("the document did not open");
  for (auto _ : state) {
    if (!session.undo().ok) state.SkipWithError("undo failed");
    state.PauseTiming();
    if (!session.redo().ok) state.SkipWithError("redo failed");
    state.ResumeTiming();
  }
  counters(state, session);
}
BENCHMARK(UndoStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
