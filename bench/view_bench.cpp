// "Добавить" again and again in one group through the Qt view (offscreen unless a display
// is chosen): the widgets follow every change. Painted: the events are processed after
// each entry, as the event loop does between a user's clicks (the window is repainted);
// unpainted: once at the end, which leaves the binders' own work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>

#include "Entries.h"
#include "Growth.h"
#include "Livestock.h"
#include "gui/Desktop.h"
#include "gui/DocumentDesktop.h"
#include "gui/Look.h"

namespace {

// The Qt application, made on first use on the thread that runs the benchmarks, and
// left to the end of the process: destroyed among the statics at exit it would outlive
// parts of Qt that it still uses.
void needQt() {
  static int argc = 1;
  static char name[] = "ecofee_bench_view";
  static char* argv[] = {name, nullptr};
  static QApplication* qt = nullptr;
  if (qt != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qt = new QApplication(argc, argv);  // NOLINT: kept to the end on purpose
  gui::setUpApplication(*qt);
}

void AddEntriesInView(benchmark::State& state, bool painted) {
  needQt();
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto group = std::make_unique<bench::Livestock>();
    auto desktop = std::make_unique<gui::Desktop>(group->program().app);
    gui::FormView* main = desktop->view(group->program().form1.form);
    group->performThrough([main](const ui::Action& a) { return main->perform(a); });
    QCoreApplication::processEvents();
    group->open();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      group->addEntry();
      if (painted) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (group->logged() != n) state.SkipWithError("an entry was not logged");
    desktop.reset();
    group.reset();
    state.ResumeTiming();
  }
  bench::countPerEntry(state, n);
}
BENCHMARK_CAPTURE(AddEntriesInView, painted, true)->Apply(bench::entryCounts)->Iterations(1);
BENCHMARK_CAPTURE(AddEntriesInView, unpainted, false)->Apply(bench::entryCounts)->Iterations(1);

// One entry of N (1 000, 10 000) removed, or changed, through the main window's view, the
// window repainted after it: what the user waits for after the click.
void EntryInView(benchmark::State& state, bool remove) {
  needQt();
  bench::Entries group(static_cast<int>(state.range(0)));
  auto desktop = std::make_unique<gui::Desktop>(group.livestock.program().app);
  gui::FormView* main = desktop->view(group.livestock.program().form1.form);
  group.livestock.performThrough([main](const ui::Action& a) { return main->perform(a); });
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (remove) {
      group.removeOne();
    } else {
      group.changeOne();
    }
    QCoreApplication::processEvents();
    if (!remove) continue;
    state.PauseTiming();
    group.refill();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  if (!group.whole()) state.SkipWithError("the entries did not add up");
}
BENCHMARK_CAPTURE(EntryInView, remove, true)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(EntryInView, change, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Отменить" of the last "Добавить" in the desktop program with the document opened: the
// undo, the windows rebound to the new program and repainted (the "Повторить" that puts
// it back is not timed).
void UndoInDesktop(benchmark::State& state) {
  needQt();
  bench::MemoryFolder folder;
  const auto file = bench::livestockDocument(folder, static_cast<int>(state.range(0)));
  // The desktop's settings in the folder, not the user's.
  const QString settings = QString::fromStdString((folder.path() / "config").string());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
  gui::Modals modals;
  document::Session session({.programFile = folder.programFile()}, modals, modals);
  gui::DocumentDesktop documents(session, modals);
  if (!session.open(file).ok) state.SkipWithError("the document did not open");
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (!session.undo().ok) state.SkipWithError("undo failed");
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (!session.redo().ok) state.SkipWithError("redo failed");
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["actions"] = static_cast<double>(session.journal().entries().size());
}
BENCHMARK(UndoInDesktop)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
