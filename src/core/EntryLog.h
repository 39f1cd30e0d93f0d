#pragma once
// The added entries of a group bound to the group's log and controls: what the module
// calls ("Добавить", the reset, the block of what is not added) and the entry items of
// the menus go through here to the model (core/AddedEntries.h), and the log shows the
// model: it reads its lines from it, first line "Добавленно:", hidden while nothing is
// added and nothing is pending. The user selects an entry in the log, removes it, or
// changes it in the group's controls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AddedEntries.h"
#include "ui/Controls.h"
#include "ui/Snapshot.h"

namespace core {

class FieldSink;

// The first line of the block of what the inputs hold without "Добавить".
inline constexpr std::string_view kPendingTitle = "Не добавлено, учитывается в расчете:";

// The entry that "Добавить" would add from the inputs as they stand: its amounts and the
// lines it would log, computed without changing the module.
struct EntryPreview {
  SubstanceVector amounts{};  // tonnes per year
  SubstanceVector half1{};    // cubic metres, half-year modules only
  SubstanceVector half2{};    // tonnes, half-year modules only
  std::vector<std::string> lines;
  // Whether the calculation run counts anything of it.
  bool countsAmount() const;
};

class EntryLog {
 public:
  // The module's fields of the entry being edited are its entryFields() (std::tie of
  // them). A module that keeps more than the sums across entries gives keptFields() and
  // rebuildKept(), which sets them from the entries counted in the sums. groupSwitch is
  // the group's switch, which the focus passes over on its way to the inputs. Preview()
  // gives the entry its inputs would add (nullopt while a choice is missing), shown in the
  // log's block of what is not added.
  template <class Module>
  EntryLog(ui::Memo& log, const ui::CheckBox& groupSwitch, Module& module);
  EntryLog(const EntryLog&) = delete;
  EntryLog& operator=(const EntryLog&) = delete;

  const AddedEntries& model() const { return model_; }

 private:
  // First: the sums below are read from it.
  AddedEntries model_;

 public:
  // The model as taken earlier put back, and the log shown from it (nothing is changed
  // then: the group's controls and the module's fields are the caller's).
  void restore(const AddedEntries& model);

  const SubstanceVector& Added;       // tonnes per year
  const SubstanceVector& AddedHalf1;  // cubic metres, half-year modules only
  const SubstanceVector& AddedHalf2;  // tonnes, half-year modules only
  std::uint8_t AddedCount() const { return model_.count(); }

  // The full reset: nothing added, the log back to its title line and hidden.
  void reset();

  // Counts the entry (wrapping at 256), shows the log, writes the header and the
  // entry's lines, and adds the entry's amounts to the sums. While an entry is being
  // changed, the entry takes its place instead.
  void add(const SubstanceVector& current, std::vector<std::string> lines);
  void add(const SubstanceVector& current, const SubstanceVector& half1,
           const SubstanceVector& half2, std::vector<std::string> lines);

  // The block of what the inputs hold without "Добавить", which the calculation counts:
  // its title and the preview's lines while the preview gives an amount, one line when an
  // input is not a number, empty otherwise. During "Изменить запись" it is the entry
  // being changed.
  std::vector<std::string> pendingBlock() const;
  // Whether the calculation run counts the inputs not added.
  bool pendingCounted() const;
  // The log shows the block as the inputs stand (and shows itself for the block alone).
  void showPending();

  const ui::Memo& log() const { return log_; }
  // The entry selected in the log (from 1; 0: none) and the one being changed.
  int selected() const { return model_.selected(); }
  int changing() const { return model_.changing(); }

  // "Удалить запись": the selected entry leaves the log and the sums; the next one (or
  // the previous) is selected.
  void removeSelected();
  // "Изменить запись": the selected entry's controls and fields back on screen, the
  // entry out of the sums until "Добавить" puts it back changed.
  void changeSelected();
  // The change ends without "Добавить": the entry back in the sums as it was, the
  // controls and fields as before the change.
  void endChange();
  // The note of entry k (from 1), shown after its header's rule; empty removes it. It
  // stays with its entry through removals of others and through "Изменить запись".
  void setNote(int k, std::string text);
  const std::string& note(int k) const { return model_.note(k); }

  // The entries counted in the sums, in their order: (amounts, controls when added).
  template <class F>
  void forEachCounted(F&& f) const {
    model_.forEachCounted(std::forward<F>(f));
  }

  // AddedCount and the sums, for the dumps.
  void describe(FieldSink& out) const;

 private:
  // What restores a state taken earlier.
  using Restore = std::function<void()>;
  using Saver = std::function<Restore()>;

  EntryLog(ui::Memo& log, const ui::CheckBox& groupSwitch, bool halfYears);

  std::shared_ptr<AddedEntries::Record> record(const SubstanceVector& current,
                                               std::vector<std::string> lines);
  void put(std::shared_ptr<const AddedEntries::Record> entry);
  void forgetBefore();
  // The controls, fields and kept fields as before "Изменить запись".
  void giveBack();
  // The log shown from the model after `replaced` of its lines from line `first` on
  // gave way to others.
  void relog(int first, int replaced);
  void rebuildKept() const;
  void focusFirstInput() const;
  // Shown while it holds an entry or the block of what is not added.
  void showLog();
  void selectedByUser();

  ui::Memo& log_;
  const ui::CheckBox& switch_;
  bool halfYears_;
  // The group's controls right after it was switched on, which each entry's controls are
  // kept as differences from.
  std::shared_ptr<const ui::Snapshot> defaults_;
  // What the controls and fields held before "Изменить запись".
  ui::Snapshot before_;
  EntryFields fieldsBefore_;
  Restore keptBefore_;
  std::function<EntryFields()> writeFields_;
  std::function<void(const EntryFields&)> readFields_;
  Saver saveKept_;
  std::function<void()> rebuildKept_;
  std::function<std::optional<EntryPreview>()> preview_;
};

template <class Module>
EntryLog::EntryLog(ui::Memo& log, const ui::CheckBox& groupSwitch, Module& module)
    : EntryLog(
          log, groupSwitch, requires { module.CurrentHalf1; }) {
  writeFields_ = [&module] { return writeFields(module.entryFields()); };
  readFields_ = [&module](const EntryFields& values) { readFields(values, module.entryFields()); };
  if constexpr (requires { module.keptFields(); }) {
    saveKept_ = [&module] {
      return Restore(
          [&module, values = std::apply([](const auto&... f) { return std::make_tuple(f...); },
                                        module.keptFields())] { module.keptFields() = values; });
    };
    rebuildKept_ = [&module] { module.rebuildKept(); };
  }
  if constexpr (requires { module.Preview(); }) {
    preview_ = [&module] { return module.Preview(); };
  }
}

}  // namespace core
