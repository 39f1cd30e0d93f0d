#pragma once
// The limits the user typed in the payment window, kept by substance. A permit's limits do
// not change when the user looks at another window or recomputes the amounts, so each
// text is kept under the grid's column, the substance's name and its occurrence among the
// grid's names (a name listed twice, as across the waste categories, has a second one), as
// a document names a limit cell. A text follows its substance to whatever row the next
// listing gives it, and waits while the substance is not listed.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "ui/Controls.h"

namespace payment {

class KeptLimits {
 public:
  // The user typed into a limit cell of a named row.
  void keep(const ui::StringGrid& grid, int col, int row);
  // A limit box checked or unchecked: every substance of the grid, listed or not, gets "0"
  // or an empty cell in the column, and so does one listed later while the box stays so.
  void fill(ui::StringGrid& grid, int col, bool checked);
  // Every named row of a freshly listed grid gets the texts kept under its key in every
  // column the user types into.
  void restore(ui::StringGrid& grid) const;

 private:
  // Grid, column, name, occurrence from 1.
  using Key = std::tuple<std::string, int, std::string, int>;
  // The same of the grid's own texts, to look a key up without copying them.
  using KeyView = std::tuple<std::string_view, int, std::string_view, int>;
  // Orders keys and their views alike.
  struct KeyOrder {
    using is_transparent = void;
    static KeyView view(const KeyView& key) { return key; }
    static KeyView view(const Key& key) {
      return {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key)};
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) < view(b);
    }
  };
  static Key keyOf(const ui::StringGrid& grid, int col, int row);
  std::string_view textOf(const KeyView& key) const;

  std::map<Key, std::string, KeyOrder> texts_;
  std::set<std::tuple<std::string, int>> zeroed_;  // the columns under a checked box
};

}  // namespace payment
