#pragma once
// What the tests of the source modules expect of a vector or of what a script printed,
// written once.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/Catalogue.h"
#include "core/Messages.h"
#include "document/Grammar.h"
#include "ui/Application.h"

namespace testing_support {

// Cells of a vector by catalogue index.
using Cells = std::map<std::size_t, double>;

// What a script prints for one message box.
inline std::string message(const std::string& text) {
  return "message " + document::quoted(text) + "\n";
}

// The same for a box with an informative text: the place it is about, on a line of its own.
inline std::string message(const std::string& text, const std::string& where) {
  return message(text) + "where " + document::quoted(where) + "\n";
}

// The one error box of the conversion error of a text typed at `where`, its group and field
// ("Отопление — Количество").
inline std::string conversionError(const std::string& text, const std::string& where) {
  return message(core::messages::notANumber(text), where);
}

// The same for a text typed into `edit`, its place named by the naming rule (for a table of
// many edits, whose places the module's own tests spell out).
inline std::string conversionError(const std::string& text, const ui::Control& edit) {
  return conversionError(text, ui::placeText(ui::Place{.control = &edit}));
}

// The one error box of a floating-point fault in a formula.
inline std::string floatingPointError(core::messages::FloatFault fault) {
  return message(core::messages::floatingPoint(fault));
}

// Exactly these cells are non-zero, each as computed in doubles (within a few ulps).
inline void expectCells(const core::SubstanceVector& v, const Cells& cells) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto found = cells.find(i);
    EXPECT_DOUBLE_EQ(v[i], found == cells.end() ? 0 : found->second) << "index " << i;
  }
}

// Six significant digits, as the worked examples are given.
inline std::string six(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

// Exactly these cells are non-zero, each equal to six significant digits.
inline void expectOnly(const core::SubstanceVector& v, const Cells& cells) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto found = cells.find(i);
    if (found == cells.end()) {
      EXPECT_EQ(v[i], 0) << "index " << i;
    } else {
      EXPECT_EQ(six(v[i]), six(found->second)) << "index " << i;
    }
  }
}

// The non-zero cells of a vector, for an exact comparison.
inline Cells nonZero(const core::SubstanceVector& v) {
  Cells cells;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != 0) cells[i] = v[i];
  }
  return cells;
}

}  // namespace testing_support
