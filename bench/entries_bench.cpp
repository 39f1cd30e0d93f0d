// One entry removed or changed in a group of 1 000 entries, through the application's
// entry point: the user waits for it, so it should take less than a screen frame (16 ms).
#include <benchmark/benchmark.h>

#include "Livestock.h"

namespace {

constexpr int kEntries = 1000;
constexpr int kMiddle = kEntries / 2;

class Group {
 public:
  Group() {
    livestock_.open();
    for (int i = 0; i < kEntries; ++i) livestock_.addEntry();
  }
  sources::KoroviControls& controls() { return livestock_.program().form1.groups.korovi; }
  void act(const ui::Action& action) {
    const ui::Outcome outcome = livestock_.program().app.perform(action);
    if (!outcome.accepted) throw std::runtime_error("refused: " + outcome.refusal);
  }
  void select(int k) {
    act(ui::Action{.kind = ui::ActionKind::Entry, .target = &controls().Memo3, .index = k});
  }
  void popup(const char* item) {
    act(ui::Action{.kind = ui::ActionKind::Popup, .target = &controls().GroupBox3, .text = item});
  }
  bench::Livestock& livestock() { return livestock_; }

 private:
  bench::Livestock livestock_;
};

// The entry in the middle selected and removed; one added at the end in between, untimed,
// so that every removal meets 1 000 entries.
void RemoveEntry(benchmark::State& state) {
  Group group;
  for (auto _ : state) {
    group.select(kMiddle);
    group.popup("Удалить запись");
    state.PauseTiming();
    group.livestock().addEntry();
    state.ResumeTiming();
  }
  if (group.livestock().logged() != kEntries) state.SkipWithError("the entries did not add up");
}
BENCHMARK(RemoveEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The entry in the middle selected, "Изменить запись", its head count retyped and
// "Добавить": the whole change, each of its four actions.
void ChangeEntry(benchmark::State& state) {
  Group group;
  for (auto _ : state) {
    group.select(kMiddle);
    group.popup("Изменить запись");
    group.act(
        ui::Action{.kind = ui::ActionKind::Type, .target = &group.controls().Edit3, .text = "120"});
    group.popup("Добавить");
  }
  if (group.livestock().logged() != kEntries) state.SkipWithError("the entries did not add up");
}
BENCHMARK(ChangeEntry)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
