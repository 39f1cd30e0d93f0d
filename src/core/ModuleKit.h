#pragma once
// What every source module shares: the switch counter it reports to, the added entries
// with their log (core/EntryLog.h), the amount edit, the filling of lists, and the description
// that the dumps read. Modules use these by composition; each keeps only its own tables, handlers
// and formulas. The order of the start calls, the switch check box and the end of an added entry
// are in core/Lifecycle.h; the input of the groups that read one amount is core/OneAmount.h.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/Catalogue.h"
#include "core/EntryLog.h"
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

// A group's log of added entries, with the name a screen reader reads for it: one log to
// a group, which its group tells apart from the others.
ui::Memo& entryLog(ui::Memo& log);

// The amount in an edit as the user typed it (the conversion error otherwise).
double readAmount(const ui::Edit& edit);

inline void zero(SubstanceVector& v) {
  v.fill(0.0);
}

// Fills a list with the `name` of each row, in row order: the whole list told as one
// change, which a view shows as it would the emptied list and the rows added one by one.
template <class Rows>
void fillNames(ui::ItemList& list, const Rows& rows) {
  std::vector<std::string> names;
  names.reserve(std::size(rows));
  for (const auto& row : rows) names.emplace_back(row.name);
  list.setItems(std::move(names));
}

}  // namespace core
