#pragma once
// The frame that every payment report page shares: a fixed head, the title, the
// tables, the notes naming the coefficients and the block of totals. Lines are given in
// UTF-8 and written in Windows-1251, each ending in CR LF; cells and rows have no end
// tags.

#include <initializer_list>
#include <string>
#include <string_view>

#include "payment/FeeLedger.h"
#include "payment/PageStore.h"

namespace payment {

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
  // A table's header rows and data rows; the first table is opened by open(), each
  // further one by a line of its own.
  void table(const LedgerTable& table);
  // Lines 10 to 18: the notes (each text followed by its edit's text as typed), the
  // resort-zone note when it applies, the grand total and the report's sums.
  void close(const ReportLedger& report);

 private:
  // A line of markup in ASCII, the same in both encodings, and a text after it.
  void line(std::string_view asciiHead, std::string_view utf8);
  // One line of the texts one after the other.
  void joined(std::initializer_list<std::string_view> utf8);
  // The text after what the line buffer holds, the line's end, and the line written.
  void endLine(std::string_view utf8);

  PageSink& sink_;
  std::string line_;  // the line being written, in Windows-1251
};

// The whole page of a report from its ledger.
void writeReportPage(PageSink& sink, const ReportLedger& report);

}  // namespace payment
