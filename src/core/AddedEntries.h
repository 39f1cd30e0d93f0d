#pragma once
// The added entries of a multi-entry module, each kept whole: its amounts, its log lines,
// the state of the group's controls and the module's own fields at the moment it was
// added. The sums are the entries' amounts added from zero in their order, so that an
// entry removed or changed gives exactly the sums of a run that added the others alone.
// The log memo shows them, first line "Добавленно:", hidden while nothing is added; the
// user selects an entry in it, removes it, or changes it in the group's controls.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/Catalogue.h"
#include "ui/Controls.h"
#include "ui/Snapshot.h"

namespace core {

class FieldSink;

inline constexpr std::string_view kLogTitle = "Добавленно:";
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

class AddedEntries {
 public:
  // The module's fields of the entry being edited are its entryFields() (std::tie of
  // them). A module that keeps more than the sums across entries gives keptFields() and
  // rebuildKept(), which sets them from the entries counted in the sums. groupSwitch is
  // the group's switch, which the focus passes over on its way to the inputs. Preview()
  // gives the entry its inputs would add (nullopt while a choice is missing), shown in the
  // log's block of what is not added.
  template <class Module>
  AddedEntries(ui::Memo& log, const ui::Control& groupSwitch, Module& module);
  AddedEntries(const AddedEntries&) = delete;
  AddedEntries& operator=(const AddedEntries&) = delete;

  SubstanceVector Added{};

 private:
  // The sums by half-year, kept only by the modules that have them (two of the 23): the
  // others read zeros shared by all, and a module is smaller by two vectors.
  struct Halves {
    SubstanceVector half1{};
    SubstanceVector half2{};
  };
  std::unique_ptr<Halves> halves_;

 public:
  const SubstanceVector& AddedHalf1;  // cubic metres, half-year modules only
  const SubstanceVector& AddedHalf2;  // tonnes, half-year modules only

  std::uint8_t AddedCount() const { return static_cast<std::uint8_t>(records_.size()); }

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
  int selected() const { return log_.selectedEntry(); }
  int changing() const { return changing_; }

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
  const std::string& note(int k) const;

  // The entries counted in the sums, in their order: (amounts, controls when added).
  template <class F>
  void forEachCounted(F&& f) const {
    for (std::size_t i = 0; i < records_.size(); ++i) {
      if (static_cast<int>(i) + 1 != changing_) f(records_[i]->amounts, records_[i]->controls);
    }
  }

  // AddedCount and the sums, for the dumps.
  void describe(FieldSink& out) const;

 private:
  // What restores a state taken earlier.
  using Restore = std::function<void()>;
  using Saver = std::function<Restore()>;

  struct Record {
    SubstanceVector amounts{};
    SubstanceVector half1{};
    SubstanceVector half2{};
    std::vector<std::string> lines;
    ui::Snapshot controls;
    Restore fields;
    std::string note;       // the name the user gave the entry; empty: none
    bool halfYear = false;  // half1 and half2 hold amounts (the half-year modules)
  };
  struct Sums {
    SubstanceVector added{};
    SubstanceVector half1{};
    SubstanceVector half2{};
  };
  // sums += the entry's amounts. An entry without half-year amounts leaves their sums as
  // they are, as adding its zeros would.
  static void sumInto(Sums& sums, const Record& entry);

  AddedEntries(ui::Memo& log, const ui::Control& groupSwitch, bool halfYears);
  template <class Tie>
  static auto copyOf(const Tie& fields) {
    return std::apply([](const auto&... f) { return std::make_tuple(f...); }, fields);
  }

  // Made where it stays: an entry is moved only by its pointer.
  std::unique_ptr<Record> record(const SubstanceVector& current,
                                 std::vector<std::string> lines) const;
  void put(std::unique_ptr<Record> entry);
  // The sums of the entries but the one numbered `left` (from 1; 0: all of them), or with
  // `instead` in its place.
  Sums sumsWithout(int left, const Record* instead = nullptr) const;
  void forgetBefore();
  // The controls, fields and kept fields as before "Изменить запись".
  void giveBack();
  void commit(const Sums& sums);
  void relog();
  void rebuildKept() const;
  void focusFirstInput() const;
  // Shown while it holds an entry or the block of what is not added.
  void showLog();
  void selectedByUser();

  ui::Memo& log_;
  const ui::Control& switch_;
  // Each entry on its own: an entry is 3 KiB and more, which a growing vector of entries
  // would move again and again, and a group without entries holds nothing.
  std::vector<std::unique_ptr<Record>> records_;
  int changing_ = 0;
  // What the controls and fields held before "Изменить запись".
  ui::Snapshot before_;
  Restore fieldsBefore_;
  Restore keptBefore_;
  Saver saveFields_;
  Saver saveKept_;
  std::function<void()> rebuildKept_;
  std::function<std::optional<EntryPreview>()> preview_;
};

template <class Module>
AddedEntries::AddedEntries(ui::Memo& log, const ui::Control& groupSwitch, Module& module)
    : AddedEntries(
          log, groupSwitch, requires { module.CurrentHalf1; }) {
  saveFields_ = [&module] {
    return Restore(
        [&module, values = copyOf(module.entryFields())] { module.entryFields() = values; });
  };
  if constexpr (requires { module.keptFields(); }) {
    saveKept_ = [&module] {
      return Restore(
          [&module, values = copyOf(module.keptFields())] { module.keptFields() = values; });
    };
    rebuildKept_ = [&module] { module.rebuildKept(); };
  }
  if constexpr (requires { module.Preview(); }) {
    preview_ = [&module] { return module.Preview(); };
  }
}

}  // namespace core
