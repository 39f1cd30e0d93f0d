/*
 * Fills and completes the plain data of the fee. declaredCells lays a row's values out in the
 * columns of its table, settle closes a report with its rounded sums, and summaryOf collects the
 * reports' matrix cells and leaves the totals to completeSummary. Totals are added up in core::Ext
 * and turned into double at the end. The remaining functions turn uncharged substances and page
 * markup into plain text.
 */
#include "payment/FeeLedger.h"

#include <algorithm>

#include "core/Number.h"
#include "payment/Format.h"

namespace payment {

double LedgerRow::number(LedgerColumn column, int nth) const {
  // nth counts from 0 and goes down only on cells of the wanted column, because && skips the
  // decrement for the others. With nth 1 the first match is passed over and the second returned.
  for (const LedgerCell& cell : cells) {
    if (cell.column == column && nth-- == 0) return cell.value;
  }
  return 0;
}

void settle(ReportLedger& report, std::array<LedgerNote, 2> notes, bool resort,
            std::initializer_list<std::pair<std::string_view, double>> sums) {
  report.notes = std::move(notes);
  report.resort = resort;
  core::Ext total = 0;
  for (const auto& [label, sum] : sums) {
    // The total takes the unrounded sum: two sums of 0.004 are each listed as 0.00 but give a
    // grand total of 0.01. Sums are appended, so a report should be settled once.
    total += sum;
    report.sums.push_back({label, roundedTo(sum, 2)});
  }
  report.grandTotal = roundedTo(total.toDouble(), 2);
}

std::vector<LedgerCell> declaredCells(const ReportTable& table,
                                      std::initializer_list<std::string_view> texts,
                                      std::initializer_list<double> numbers, std::uint8_t mass) {
  std::vector<LedgerCell> cells;
  cells.reserve(table.columns.size());
  const auto* text = texts.begin();
  const auto* number = numbers.begin();
  // Each list advances only at a column of its own type. A list that runs out leaves the remaining
  // cells empty or 0, and surplus values are ignored.
  for (const TableColumn& column : table.columns) {
    LedgerCell& cell = cells.emplace_back(LedgerCell{.column = column.kind});
    if (!isNumberColumn(column.kind)) {
      if (text != texts.end()) cell.text = *text++;
      continue;
    }
    if (number != numbers.end()) cell.value = *number++;
    cell.decimals = column.decimals == kBySubstance ? mass : column.decimals;
  }
  return cells;
}

// The pointer leads into reports and is valid only until that vector changes.
const ReportLedger* FeeLedger::report(SummaryRow row) const {
  for (const ReportLedger& r : reports) {
    if (r.row == row) return &r;
  }
  return nullptr;
}

SummaryMatrix summaryOf(const std::vector<ReportLedger>& reports) {
  SummaryMatrix matrix{};
  for (const ReportLedger& r : reports) {
    // A row without a report keeps its zeros. The total column is not copied, as completeSummary
    // derives it.
    auto& m = matrix[at(r.row)];
    for (std::size_t col = 0; col < kRowTotal; ++col) m[col] = r.matrixCells[col];
  }
  completeSummary(matrix);
  return matrix;
}

void completeSummary(SummaryMatrix& matrix) {
  // Summed in the extended type in the matrix's order, rows before the row of all.
  const std::size_t all = at(SummaryRow::All);
  for (std::size_t row = 0; row < all; ++row) {
    auto& m = matrix[row];
    // Converting the first operand makes the whole sum run in the extended type.
    m[kRowTotal] = (core::Ext(m[0]) + m[1] + m[2]).toDouble();
  }
  for (std::size_t col = 0; col <= kRowTotal; ++col) {
    core::Ext sum = 0;
    for (std::size_t row = 0; row < all; ++row) sum += matrix[row][col];
    matrix[all][col] = sum.toDouble();
  }
}

std::string UnratedSubstance::line() const {
  return std::string(medium).append(": ").append(name);
}

std::string UnratedSubstance::amountText() const {
  std::string text(name);
  const char* separator = " — ";
  for (const UnratedAmount& a : amounts) {
    text.append(separator);
    separator = ", ";
    if (!a.period.empty()) text.append(a.period).append(" ");
    // The decimals of the pages' amounts.
    text.append(numberText(a.value, kDecimals)).append(" ").append(a.unit);
  }
  return text;
}

std::string plainText(std::string_view html) {
  struct Markup {
    std::string_view html;
    std::string_view plain;
  };
  // These are tried before the general tag rule, which would otherwise drop "<br>" and the line
  // break with it.
  constexpr auto kMarkup = std::to_array<Markup>(
      {{"<br>", "\n"}, {"<sup>3</sup>", "³"}, {"&#150;", "–"}, {"&nbsp;", " "}});
  std::string out;
  while (!html.empty()) {
    const auto* m =
        std::ranges::find_if(kMarkup, [html](const Markup& k) { return html.starts_with(k.html); });
    if (m != kMarkup.end()) {
      out += m->plain;
      html.remove_prefix(m->html.size());
    } else if (html.front() == '<') {
      // A tag that is never closed takes the rest of the text with it.
      const std::size_t end = html.find('>');
      html.remove_prefix(end == std::string_view::npos ? html.size() : end + 1);
    } else {
      out += html.front();
      html.remove_prefix(1);
    }
  }
  // The blanks before a text in its cell; those after it lead to the text that follows.
  const std::size_t first = out.find_first_not_of(' ');
  // Only blanks are trimmed, so a leading line break stays; a text of nothing but blanks becomes
  // empty.
  return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace payment
