#pragma once
// The frame that every payment report page shares: a fixed head, the title, the
// tables, the notes naming the coefficients and the block of totals. Lines are given in
// UTF-8 and written in Windows-1251, each ending in CR LF; cells and rows have no end
// tags.

#include <initializer_list>
#include <string>
#include <string_view>

#include "payment/PageStore.h"

namespace payment {

// A sum of a report under its label (which begins "<tr><td><div align=right>" and ends
// "&#150;<td>"); writing it rounds the sum to kopecks.
struct SumLine {
  std::string_view label;
  double& sum;
};

class ReportPage {
 public:
  explicit ReportPage(PageSink& sink) : sink_(sink) {}

  void line(std::string_view utf8);
  // Lines 1 to 7: the head, the title line and the opening of the first table.
  void open(std::string_view title);
  void lines(std::initializer_list<std::string_view> utf8);
  // One data row begins.
  void row() { line("<tr>"); }
  void text(std::string_view name) { line("<td>", name); }
  void centred(std::string_view text) { line("<td><center>", text); }
  void number(double value, int width, int decimals);
  // Lines 10 to 18: the notes (each text followed by its edit's text as typed), the
  // resort-zone note when it applies, the grand total and the report's sums, rounded.
  void close(std::string_view note1, std::string_view edit1, std::string_view note2,
             std::string_view edit2, bool resort, double grandTotal,
             std::initializer_list<SumLine> sums);

 private:
  // A line of markup in ASCII, the same in both encodings, and a text after it.
  void line(std::string_view asciiHead, std::string_view utf8);

  PageSink& sink_;
  std::string line_;  // the line being written, in Windows-1251
};

}  // namespace payment
