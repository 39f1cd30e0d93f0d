#pragma once
// What every source module shares: the switch counter it reports to, the added entries
// with their log, the amount edit, the filling of lists, and the description that the
// dumps read. Modules use these by composition; each keeps only its own tables,
// handlers and formulas. The order of the start calls, the switch check box and the end
// of an added entry are in core/Lifecycle.h; the input of the groups that read one
// amount is core/OneAmount.h.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Catalogue.h"
#include "core/RowLookup.h"
#include "ui/Controls.h"

namespace core {

// The main window's count of switched-on groups, which enables "Сброс".
class SwitchListener {
 public:
  virtual void Proverka_sbros(bool on) = 0;

 protected:
  ~SwitchListener() = default;
};

// The fields of a module as the dumps show them.
class FieldSink {
 public:
  virtual void integer(std::string_view name, long long value) = 0;
  virtual void number(std::string_view name, double value) = 0;
  virtual void vector(std::string_view name, const SubstanceVector& value) = 0;

 protected:
  ~FieldSink() = default;
};

inline constexpr std::string_view kLogTitle = "Добавленно:";

// The added entries of a multi-entry module: their sums, their 8-bit count and the log
// memo of the group box, first line "Добавленно:", hidden while nothing is added.
class AddedEntries {
 public:
  explicit AddedEntries(ui::Memo& log) : log_(log) {}

  SubstanceVector Added{};
  SubstanceVector AddedHalf1{};  // cubic metres, half-year modules only
  SubstanceVector AddedHalf2{};  // tonnes, half-year modules only

  std::uint8_t AddedCount() const { return count_; }

  // The full reset: nothing added, the log back to its title line and hidden.
  void reset();

  // Counts the entry (wrapping at 256), shows the log, writes the header and the
  // entry's lines, and adds the entry's amounts to the sums.
  void add(const SubstanceVector& current, std::initializer_list<std::string> lines);
  void add(const SubstanceVector& current, const SubstanceVector& half1,
           const SubstanceVector& half2, std::initializer_list<std::string> lines);

  // AddedCount and the sums, for the dumps.
  void describe(FieldSink& out) const;

 private:
  void log(std::initializer_list<std::string> lines);

  ui::Memo& log_;
  std::uint8_t count_ = 0;
};

// The amount in an edit as the user typed it (the conversion error otherwise).
double readAmount(const ui::Edit& edit);

inline void zero(SubstanceVector& v) {
  v.fill(0.0);
}

// Fills a list with the `name` of each row, in row order.
template <class Rows>
void fillNames(ui::ItemList& list, const Rows& rows) {
  list.clearItems();
  for (const auto& row : rows) list.addItem(std::string(row.name));
}

}  // namespace core
