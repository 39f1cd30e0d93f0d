#pragma once
// How a user reaches the group of each source module and switches it on, written once
// for the tests of every module.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/SourceTable.h"
#include "document/Grammar.h"
#include "support/Harness.h"

namespace testing_support {

// Shows the module's group as a user does (the medium only when another one is chosen,
// then the item of its list) and ticks the group's switch; returns what was printed.
// The medium and the item are the roster's; tests/core/roster_test.cpp holds them to the
// window.
inline std::string switchOn(Harness& h, app::ModuleId module) {
  const app::SourceRow& row = app::rowOf(module);
  const std::string medium(app::kMedia[static_cast<std::size_t>(row.medium)].caption);
  const ui::ComboBox& media = h.form1().ComboBox10;
  std::string lines;
  if (media.itemIndex() < 0 ||
      media.items()[static_cast<std::size_t>(media.itemIndex())] != medium) {
    lines += "select ComboBox10 " + document::quoted(medium) + "\n";
  }
  if (!row.item.empty()) {
    const char* list = row.medium == app::Medium::Air ? "ListBox1" : "ListBox2";
    lines += std::string("select ") + list + " " + document::quoted(std::string(row.item)) + "\n";
  }
  lines += "click " + app::switchOf(h.form1().groups, module).name() + "\n";
  return h.run(lines);
}

// A fresh program with the group of one module shown and switched on.
template <app::ModuleId Module>
class SwitchedOn : public ::testing::Test {
 protected:
  void SetUp() override { switchOn(h, Module); }
  Harness h;
};

}  // namespace testing_support
