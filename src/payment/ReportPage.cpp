/*
 * Turns a computed ledger into the lines of an HTML page and hands them one by one to a PageSink.
 * writeReportPage sets the order: open, then table for each table of the ledger, then close;
 * committing the sink is left to the caller. Every line is built in the one buffer line_ and
 * leaves through endLine, which encodes the remaining text, adds CR LF and writes. Since the
 * buffer is shared, a line must be ended before the next one is begun.
 */
#include "payment/ReportPage.h"

#include <array>
#include <charconv>

#include "core/Encoding.h"
#include "payment/Format.h"
#include "payment/Texts.h"

namespace payment {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// An attribute of a header cell and its count of rows or columns.
void appendSpan(std::string& out, std::string_view attribute, int count) {
  out += attribute;
  // Twelve characters hold any 32-bit int with its sign, so to_chars cannot run out of room and
  // its ptr marks the end of the digits.
  std::array<char, 12> digits{};
  out.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr);
}

}  // namespace

void ReportPage::line(std::string_view utf8) {
  line({}, utf8);
}

void ReportPage::line(std::string_view asciiHead, std::string_view utf8) {
  // Encoded into the page's one line buffer, which keeps its room from line to line.
  line_ = asciiHead;
  endLine(utf8);
}

// Each part is encoded straight into the buffer, so the parts need not be put together in a UTF-8
// string first; the empty text given to endLine adds only the line's end.
void ReportPage::joined(std::initializer_list<std::string_view> utf8) {
  line_.clear();
  for (std::string_view part : utf8) core::appendCp1251(line_, part);
  endLine({});
}

void ReportPage::endLine(std::string_view utf8) {
  core::appendCp1251(line_, utf8);
  line_ += kLineEnd;
  sink_.write(line_);
}

void ReportPage::lines(std::initializer_list<std::string_view> utf8) {
  for (std::string_view l : utf8) line(l);
}

void ReportPage::open(std::string_view title) {
  lines({"<html><head><title></title>", R"(<style type="text/css">)", "td\t{font-size: 12 pt;}",
         "</style></head>", R"(<body bgcolor="#99CCFF" text="#000000">)"});
  line(R"(<font style="font-size: 16 pt"><center><b>)" + std::string(title) +
       "</b></center></font>");
  line("<p><table border=1>");
}

void ReportPage::number(double value, int width, int decimals) {
  // The cell is ASCII, the same bytes in Windows-1251: nothing to encode.
  line_ = "<td align=right>";
  appendFixedPoint(line_, value, width, decimals);
  endLine({});
}

void ReportPage::table(const LedgerTable& table) {
  // A cell that spans down is written only in the row where it starts, and rowspan keeps its place
  // in the next. A tiered table has two header rows: five cells in the first, where columns 6 to 9
  // give colspan=4, and eight in the second.
  for (int headerRow = 0; headerRow < table.declared->headerRows(); ++headerRow) {
    row();
    for (const HeaderCell& cell : table.header()) {
      if (cell.row != headerRow) continue;
      // The head is written into the line buffer, no text of its own for each cell.
      line_ = "<td";
      if (cell.rows > 1) appendSpan(line_, " rowspan=", cell.rows);
      if (cell.colSpan() > 1) appendSpan(line_, " colspan=", cell.colSpan());
      line_ += "><center>";
      endLine(cell.html);
    }
  }
  for (const LedgerRow& r : table.rows) {
    row();
    for (const LedgerCell& cell : r.cells) {
      if (cell.isNumber()) {
        number(cell.value, cell.width(), cell.decimals);
      } else if (cell.column == LedgerColumn::Label) {
        centred(cell.text);
      } else {
        text(cell.text);
      }
    }
  }
}

void ReportPage::close(const ReportLedger& report) {
  line("</table><font style=\"font-size: 12 pt\"><p>Примечание:<br><ul type=1>");
  for (const LedgerNote& note : report.notes) joined({note.text, note.typed});
  if (report.resort) line(texts::kResortNote);
  line("</ul>");
  line("<div align=right><table border=0>");
  double grandTotal = report.grandTotal;
  joined({texts::kGrandTotalLabel, FormatAmount(grandTotal, 2), " руб."});
  line("<tr><td><div align=right>в том числе:&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<td>");
  for (const LedgerSum& s : report.sums) {
    double sum = s.value;
    joined({s.label, FormatAmount(sum, 2), " руб."});
  }
  line("</table></body></html>");
}

void writeReportPage(PageSink& sink, const ReportLedger& report) {
  ReportPage page(sink);
  page.open(report.title);
  bool first = true;
  for (const LedgerTable& table : report.tables) {
    // The first table was opened by open(), so each further one first closes the table before it;
    // the last is closed by close().
    if (!first) page.line("</table><p><table border=1>");
    first = false;
    page.table(table);
  }
  page.close(report);
}

}  // namespace payment
