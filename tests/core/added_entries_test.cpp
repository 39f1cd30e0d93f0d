// The entry model on its own, with no control: entries added, changed and removed, the
// log's lines it keeps, and its sums, which must stay those of adding the remaining
// entries in order whatever was removed.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "core/AddedEntries.h"
#include "core/Number.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace {

using core::AddedEntries;
using core::SparseAmounts;
using core::SubstanceVector;
using Strings = std::vector<std::string>;

std::shared_ptr<const AddedEntries::Record> entry(const SubstanceVector& amounts, Strings lines) {
  auto r = std::make_shared<AddedEntries::Record>();
  r->amounts = SparseAmounts(amounts);
  r->lines = std::move(lines);
  return r;
}

SubstanceVector one(std::size_t index, double value) {
  SubstanceVector v{};
  v[index] = value;
  return v;
}

Strings linesOf(const ui::LineSource& source) {
  Strings lines;
  for (std::size_t i = 0; i < source.lineCount(); ++i) lines.push_back(source.line(i));
  return lines;
}

// Three entries, the middle one changed and then the first removed: the log's lines,
// numbers and notes follow, the sums are the entries left, and the selection moves on.
TEST(EntryModel, AddsChangesAndRemovesEntriesWithNoControl) {
  AddedEntries model;
  model.add(entry(one(3, 1.5), {"a"}));
  model.add(entry(one(3, 2.0), {"b1", "b2"}));
  model.add(entry(one(7, 4.0), {"c"}));
  EXPECT_TRUE(model.setNote(2, "котел №2"));
  EXPECT_FALSE(model.setNote(2, "котел №2"));
  EXPECT_EQ(linesOf(model), (Strings{"Добавленно:", "==============1==============", "a",
                                     "==============2============== котел №2", "b1", "b2",
                                     "==============3==============", "c"}));
  EXPECT_EQ(model.entryStart(3), 6U);

  model.select(2);
  model.beginChange();
  EXPECT_EQ(model.changing(), 2);
  EXPECT_EQ(model.added()[3], 1.5) << "the entry being changed is out of the sums";
  model.add(entry(one(3, 8.0), {"b"}));
  EXPECT_EQ(model.changing(), 0);
  EXPECT_EQ(model.added()[3], 9.5);
  EXPECT_EQ(linesOf(model), (Strings{"Добавленно:", "==============1==============", "a",
                                     "==============2============== котел №2", "b",
                                     "==============3==============", "c"}));

  model.select(1);
  model.removeSelected();
  EXPECT_EQ(model.selected(), 1) << "the next entry is selected";
  EXPECT_EQ(model.size(), 2);
  EXPECT_EQ(model.note(1), "котел №2") << "the note stays with its entry";
  EXPECT_EQ(linesOf(model), (Strings{"Добавленно:", "==============1============== котел №2", "b",
                                     "==============2==============", "c"}));
  EXPECT_EQ(model.added()[3], 8.0);
  EXPECT_EQ(model.added()[7], 4.0);

  model.select(2);
  model.removeSelected();
  EXPECT_EQ(model.selected(), 1) << "the last one gone, the previous is selected";
  model.removeSelected();
  EXPECT_EQ(model.selected(), 0);
  EXPECT_EQ(linesOf(model), Strings{"Добавленно:"});
  EXPECT_EQ(model.added(), SubstanceVector{});
}

// Choosing another entry during a change ends it, the entry back in the sums as it was;
// an overflow of a sum stops the entry before anything of it is counted.
TEST(EntryModel, ChoosingAnotherEntryEndsAChangeAndAnOverflowCountsNothing) {
  AddedEntries model;
  model.add(entry(one(0, 1.0), {"a"}));
  model.add(entry(one(0, 2.0), {"b"}));
  model.select(1);
  model.beginChange();
  EXPECT_EQ(model.added()[0], 2.0);
  EXPECT_FALSE(model.select(1));
  EXPECT_TRUE(model.select(2));
  EXPECT_EQ(model.changing(), 0);
  EXPECT_EQ(model.added()[0], 3.0);

  const double huge = std::numeric_limits<double>::max();
  model.add(entry(one(1, huge), {"c"}));
  EXPECT_THROW(model.add(entry(one(1, huge), {"d"})), core::FloatError);
  EXPECT_EQ(model.size(), 3);
  EXPECT_EQ(model.lineCount(), 7U);
  EXPECT_EQ(model.added()[1], huge);
}

// The sums after random removals and changes against adding the remaining entries in
// order, cell by cell over the whole vector in the checked type, compared bit for bit:
// entries of a few cells each, among them −0.0 and values of very different sizes.
TEST(EntryModel, TheSumsAreThoseOfAddingTheRemainingEntriesInOrder) {
  std::mt19937 random(20270105);
  std::uniform_int_distribution<std::size_t> cellOf(0, core::SUBSTANCE_COUNT - 1);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-30, 12);
  const auto randomVector = [&] {
    SubstanceVector v{};
    for (int n = 0; n < 6; ++n) {
      const std::size_t i = cellOf(random);
      v[i] = n == 0 ? -0.0 : std::ldexp(mantissa(random), exponent(random));
    }
    return v;
  };
  struct Kept {
    SubstanceVector amounts, half1, half2;
  };
  AddedEntries model;
  std::vector<Kept> kept;
  const auto record = [&](const Kept& k) {
    auto r = std::make_shared<AddedEntries::Record>();
    r->amounts = SparseAmounts(k.amounts);
    r->half1 = SparseAmounts(k.half1);
    r->half2 = SparseAmounts(k.half2);
    r->halfYear = true;
    r->lines = {"x"};
    return r;
  };
  for (int n = 0; n < 300; ++n) {
    kept.push_back({randomVector(), randomVector(), randomVector()});
    model.add(record(kept.back()));
  }
  const auto denseSum = [&](auto part) {
    SubstanceVector sum{};
    for (const Kept& k : kept) {
      const SubstanceVector& v = k.*part;
      for (std::size_t i = 0; i < sum.size(); ++i) sum[i] = (core::Ext(sum[i]) + v[i]).toDouble();
    }
    return sum;
  };
  const auto bits = [](const SubstanceVector& v) {
    std::vector<std::uint64_t> out;
    for (const double d : v) out.push_back(std::bit_cast<std::uint64_t>(d));
    return out;
  };
  std::uniform_int_distribution<int> coin(0, 3);
  while (!kept.empty()) {
    std::uniform_int_distribution<int> pick(1, static_cast<int>(kept.size()));
    const int k = pick(random);
    model.select(k);
    if (coin(random) == 0) {
      model.beginChange();
      kept[static_cast<std::size_t>(k - 1)] = {randomVector(), randomVector(), randomVector()};
      model.add(record(kept[static_cast<std::size_t>(k - 1)]));
    } else {
      model.removeSelected();
      kept.erase(kept.begin() + (k - 1));
    }
    ASSERT_EQ(bits(model.added()), bits(denseSum(&Kept::amounts))) << kept.size() << " left";
    ASSERT_EQ(bits(model.addedHalf1()), bits(denseSum(&Kept::half1)));
    ASSERT_EQ(bits(model.addedHalf2()), bits(denseSum(&Kept::half2)));
  }
}

// A vector kept sparse keeps every cell whose bits are not those of +0.0, −0.0 among
// them, and reads back bit for bit.
TEST(SparseAmounts, KeepsWhatDiffersFromNothingAndReadsBackBitForBit) {
  SubstanceVector v{};
  v[0] = -0.0;
  v[5] = 1e-300;
  v[128] = -7.25;
  const SparseAmounts sparse(v);
  ASSERT_EQ(sparse.cells().size(), 3U);
  EXPECT_EQ(sparse.cells()[0].index, 0);
  EXPECT_TRUE(std::signbit(sparse.cells()[0].value));
  using Bits = std::array<std::uint64_t, core::SUBSTANCE_COUNT>;
  EXPECT_EQ(std::bit_cast<Bits>(sparse.dense()), std::bit_cast<Bits>(v));
  EXPECT_EQ(sparse.at(128), -7.25);
  EXPECT_EQ(sparse.at(64), 0.0);
  EXPECT_EQ(SparseAmounts::fromCells({sparse.cells().begin(), sparse.cells().end()}), sparse);
  EXPECT_TRUE(SparseAmounts(SubstanceVector{}).empty());
}

// A module's fields of an entry written out as values and read back into fields of the
// same kinds: each as it was, to the bit.
TEST(EntryFields, AreWrittenOutAndReadBack) {
  std::int32_t index = 4;
  bool cleaning = true;
  double amount = -0.0;
  SubstanceVector current = one(9, 0.1);
  const core::EntryFields values = core::writeFields(std::tie(index, cleaning, amount, current));
  std::int32_t index2 = -1;
  bool cleaning2 = false;
  double amount2 = 5;
  SubstanceVector current2 = one(1, 3);
  core::readFields(values, std::tie(index2, cleaning2, amount2, current2));
  EXPECT_EQ(index2, 4);
  EXPECT_TRUE(cleaning2);
  EXPECT_TRUE(std::signbit(amount2));
  EXPECT_EQ(current2, current);
}

// A log of entries reads its lines from the model and holds none itself: what the
// model keeps is what the memo gives, entries and all.
TEST(EntryModel, IsTheLinesOfTheLogThatReadsIt) {
  ui::Form form("Form", "", ui::Rect{0, 0, 100, 100});
  auto& memo = form.add<ui::Memo>("Memo", form, "Добавленно:", ui::Rect{});
  AddedEntries model;
  memo.setKeepsEntries(true);
  memo.setSource(&model);
  EXPECT_EQ(memo.lines(), Strings{"Добавленно:"});
  model.add(entry(one(1, 1), {"a", "b"}));
  model.add(entry(one(1, 1), {"c"}));
  memo.sourceAppended(5);
  EXPECT_EQ(memo.lines(), linesOf(model));
  EXPECT_EQ(memo.entryOfLine(3), 1);
  EXPECT_EQ(memo.entryOfLine(4), 2);
  EXPECT_EQ(memo.entryLines(2), std::make_pair(4, 2));
  memo.setSelectedEntry(2);
  model.select(2);
  model.removeSelected();
  memo.sourceReplaced(4, 2);
  EXPECT_EQ(memo.selectedEntry(), 0) << "a selection that no longer fits is dropped";
  EXPECT_EQ(memo.lines(), linesOf(model));
}

}  // namespace
