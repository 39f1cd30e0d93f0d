// Opening a document costs a replay of the document in a fresh program, which grows as
// the number of actions; one undo should stay within a screen frame (16 ms) at any length.
#include <benchmark/benchmark.h>

#include "Enterprise.h"
#include "Livestock.h"

namespace {

void counters(benchmark::State& state, const document::Session& session) {
  const auto actions = static_cast<double>(session.journal().entries().size());
  state.counters["actions"] = actions;
  state.counters["per_action"] = benchmark::Counter(
      actions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "Открыть…": the file read, checked and replayed, the program put in place.
void OpenDocument(benchmark::State& state) {
  bench::MemoryFolder folder;
  const auto file = bench::livestockDocument(folder, static_cast<int>(state.range(0)));
  bench::NoBoxes boxes;
  document::Session session({.programFile = folder.programFile()}, boxes, boxes);
  for (auto _ : state) {
    if (!session.open(file).ok) state.SkipWithError("the document did not open");
  }
  counters(state, session);
}
BENCHMARK(OpenDocument)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Отменить" of the last "Добавить"; the "Повторить" that puts it back is not timed. With
// the recovery journal the desktop program keeps (in the memory folder: no disk's sync).
void UndoStep(benchmark::State& state, bool journal) {
  bench::MemoryFolder folder;
  const auto file = bench::livestockDocument(folder, static_cast<int>(state.range(0)));
  bench::NoBoxes boxes;
  document::Session::Options options{.programFile = folder.programFile()};
  if (journal) options.recoveryFile = folder.path() / "recovery.ecofee";
  document::Session session(options, boxes, boxes);
  if (!session.open(file).ok) state.SkipWithError("the document did not open");
  for (auto _ : state) {
    if (!session.undo().ok) state.SkipWithError("undo failed");
    state.PauseTiming();
    if (!session.redo().ok) state.SkipWithError("redo failed");
    state.ResumeTiming();
  }
  counters(state, session);
}
void undoLengths(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK_CAPTURE(UndoStep, journal, true)->Apply(undoLengths);
BENCHMARK_CAPTURE(UndoStep, nojournal, false)->Apply(undoLengths);

// Where an undo's time goes, part by part, on the journal of the same document opened.
enum class Part {
  Copy,     // the journal's entries copied, as the undo and its redo keep them
  Read,     // each entry's line made and read back into the command a replay runs
  Program,  // a fresh program made and started
  Replay,   // the commands performed in a fresh program
  Release,  // the replaced program, with all its entries, let go
};
void UndoPart(benchmark::State& state, Part part) {
  bench::MemoryFolder folder;
  const auto file = bench::livestockDocument(folder, static_cast<int>(state.range(0)));
  bench::NoBoxes boxes;
  document::Session session({.programFile = folder.programFile()}, boxes, boxes);
  if (!session.open(file).ok) state.SkipWithError("the document did not open");
  const std::vector<document::Entry>& entries = session.journal().entries();
  std::vector<document::Command> commands;
  for (const document::Entry& e : entries) commands.push_back(document::commandOf(e));
  document::Silence silence;
  for (auto _ : state) {
    switch (part) {
      case Part::Copy: {
        std::vector<document::Entry> copy = entries;
        benchmark::DoNotOptimize(copy.data());
        break;
      }
      case Part::Read:
        for (const document::Entry& e : entries) benchmark::DoNotOptimize(document::commandOf(e));
        break;
      case Part::Program:
        benchmark::DoNotOptimize(document::freshProgram(folder.programFile(), silence));
        break;
      case Part::Replay: {
        state.PauseTiming();
        auto program = document::freshProgram(folder.programFile(), silence);
        state.ResumeTiming();
        document::replay(commands, *program, silence, nullptr);
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
        break;
      }
      case Part::Release: {
        state.PauseTiming();
        auto program = document::freshProgram(folder.programFile(), silence);
        document::replay(commands, *program, silence, nullptr);
        state.ResumeTiming();
        program.reset();
        break;
      }
    }
  }
  counters(state, session);
}
BENCHMARK_CAPTURE(UndoPart, copy, Part::Copy)->Apply(undoLengths);
BENCHMARK_CAPTURE(UndoPart, read, Part::Read)->Apply(undoLengths);
BENCHMARK_CAPTURE(UndoPart, program, Part::Program)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoPart, replay, Part::Replay)->Apply(undoLengths);
BENCHMARK_CAPTURE(UndoPart, release, Part::Release)->Apply(undoLengths);

}  // namespace
