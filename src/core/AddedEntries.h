#pragma once
// The added entries of a multi-entry module, as plain data: each entry's amounts, log
// lines, the group's controls and the module's fields at the moment it was added, the
// sums, the entry selected and the one being changed. The sums are the entries' amounts
// added from zero in their order, so that an entry removed or changed gives exactly the
// sums of a run that added the others alone. The model keeps the log's lines once, and
// the group's log reads them from it (ui::LineSource); core/EntryLog.h binds the two.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/EntryData.h"
#include "ui/LineSource.h"
#include "ui/Snapshot.h"

namespace core {

inline constexpr std::string_view kLogTitle = "Добавленно:";

class AddedEntries final : public ui::LineSource {
 public:
  // One entry as added, never changed afterwards: a change puts a new record in its
  // place, so that records can be shared by whoever keeps an earlier state.
  struct Record {
    SparseAmounts amounts;  // tonnes per year
    SparseAmounts half1;    // cubic metres, half-year modules only
    SparseAmounts half2;    // tonnes, half-year modules only
    std::vector<std::string> lines;
    ui::Snapshot controls;
    EntryFields fields;
    bool halfYear = false;  // half1 and half2 hold amounts (the half-year modules)
  };

  const SubstanceVector& added() const { return sums_.added; }
  const SubstanceVector& addedHalf1() const { return sums_.half1; }  // cubic metres
  const SubstanceVector& addedHalf2() const { return sums_.half2; }  // tonnes
  // The count of entries, 8-bit as the module's AddedCount: the 257th entry counts 1.
  std::uint8_t count() const { return static_cast<std::uint8_t>(slots_.size()); }
  int size() const { return static_cast<int>(slots_.size()); }
  // Entry k, from 1.
  const Record& entry(int k) const { return *slots_.at(static_cast<std::size_t>(k - 1)).record; }
  const std::shared_ptr<const Record>& shared(int k) const {
    return slots_.at(static_cast<std::size_t>(k - 1)).record;
  }
  // The entry selected (from 1; 0: none) and the one being changed, left out of the sums.
  int selected() const { return selected_; }
  int changing() const { return changing_; }

  // Nothing added, nothing selected or changed.
  void clear();
  // The entry after the others, counted in the sums; while an entry is being changed,
  // the entry takes its place instead and the change ends. An overflow of a sum stops
  // the entry before anything of it is counted.
  void add(std::shared_ptr<const Record> entry);
  // Selects entry k (0: none); choosing another entry than the one being changed ends
  // the change, the entry back in the sums as it was. True when a change ended so.
  bool select(int k);
  // The selected entry out of the sums until add() puts it back changed.
  void beginChange();
  // The change ends without add(): the entry back in the sums as it was.
  void endChange();
  // The selected entry leaves the entries and the sums (and ends a change, since only
  // the entry being changed can be selected during one); the next one, or the previous,
  // is selected.
  void removeSelected();
  // The note of entry k (from 1), shown after its header's rule; empty removes it. False
  // when nothing changed.
  bool setNote(int k, std::string text);
  const std::string& note(int k) const;

  // The entries counted in the sums, in their order: (amounts, controls when added).
  template <class F>
  void forEachCounted(F&& f) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const Record& r = *slots_[i].record;
      if (static_cast<int>(i) + 1 != changing_) f(r.amounts, r.controls);
    }
  }

  // The log: the title line, then each entry's header rule (its number, 8-bit, and its
  // note) and its lines.
  std::size_t lineCount() const override { return lineCount_; }
  std::string line(std::size_t i) const override;
  int entryCount() const override { return size(); }
  std::size_t entryStart(int k) const override;

 private:
  struct Sums {
    SubstanceVector added{};
    SubstanceVector half1{};
    SubstanceVector half2{};
  };
  struct Slot {
    std::shared_ptr<const Record> record;
    std::string note;  // the name the user gave the entry; empty: none
  };
  // sums += the entry's amounts. An entry without half-year amounts leaves their sums as
  // they are, as adding its zeros would.
  static void sumInto(Sums& sums, const Record& entry);
  // The marks of the entries as they stand after a removal or a change: those kept before
  // the entry, then those added again after it.
  struct Marks {
    std::size_t kept = 0;
    std::vector<Sums> after;
  };
  // The sums of the entries but the one numbered `left` (from 1; 0: all of them), or with
  // `instead` in its place; with `marks`, also the marks of the entries as they then stand.
  Sums sumsWithout(int left, const Record* instead = nullptr, Marks* marks = nullptr) const;
  // The marks of a removal or a change, once it is made.
  void remark(Marks marks);
  // The first lines of the entries from entry k (from 1) on, after a change before them.
  void restart(int k);

  // Every kMarkEvery entries, the sums of all the entries before that point: the sums
  // are added again from the last mark before an entry removed or changed instead of
  // from zero, in the same order, so bit for bit the same (3 KiB a mark, 48 bytes an entry).
  static constexpr std::size_t kMarkEvery = 64;

  std::vector<Slot> slots_;
  std::vector<Sums> marks_;  // marks_[j]: the sums of the first (j + 1) × kMarkEvery entries
  std::vector<std::size_t> starts_;  // the first line of each entry
  std::size_t lineCount_ = 1;        // the title line
  Sums sums_;
  int selected_ = 0;
  int changing_ = 0;
};

}  // namespace core
