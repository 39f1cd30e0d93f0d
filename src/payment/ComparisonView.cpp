/*
 * Turns a finished comparison into display lines and chart bars, without charging anything again.
 * The lines start with the totals, then a rounding line if there is one, then one line for each
 * compared row. The bars rely on the rows already being sorted by size of change. Lines and bars
 * carry indexes into the comparison's rows, so they hold only while that list keeps its order.
 */
#include "payment/ComparisonView.h"

#include "core/Number.h"
#include "payment/FeeStructure.h"
#include "payment/Format.h"

namespace payment {

namespace {

std::string named(std::string_view title, const Comparison& c) {
  std::string out(title);
  // Replaces the first %1 with the other side's name and the first %2 with this side's; a title
  // without a mark stays as it is.
  for (const auto& [mark, name] : {std::pair{"%1", &c.otherName}, std::pair{"%2", &c.thisName}}) {
    const std::size_t at = out.find(mark);
    if (at != std::string::npos) out.replace(at, 2, *name);
  }
  return out;
}

ComparisonCell number(double value, std::uint8_t decimals) {
  return {.text = numberText(value, decimals), .value = value, .decimals = decimals};
}

// One amount as a number; the half-years' amounts, one after the other, as a text.
ComparisonCell amounts(const std::vector<double>& values, std::uint8_t decimals) {
  // Only a single amount carries a numeric value in its cell; two, such as 10 and 5, become one
  // text joined by a slash.
  if (values.size() == 1) return number(values.front(), decimals);
  std::string text;
  for (const double v : values) {
    if (!text.empty()) text += " / ";
    text += numberText(v, decimals);
  }
  return {.text = text};
}

// This year's amounts less last year's, each half-year on its own; a side that lacks the
// row counts as none.
std::vector<double> differences(const ComparedRow& row) {
  // Sized by the longer side, so a row that is gone with amounts 10 and 5 gives -10 and -5.
  const std::size_t n = std::max(row.otherAmounts.size(), row.thisAmounts.size());
  std::vector<double> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double before = i < row.otherAmounts.size() ? row.otherAmounts[i] : 0.0;
    const double now = i < row.thisAmounts.size() ? row.thisAmounts[i] : 0.0;
    out[i] = (core::Ext(now) - before).toDouble();
  }
  return out;
}

ComparisonCell money(double value) {
  return number(value, 2);
}

ComparisonCell text(std::string text) {
  return {.text = std::move(text)};
}

}  // namespace

ComparisonView comparisonView(const Comparison& c) {
  ComparisonView view{.title = "Сравнение с «" + c.otherName + "»"};
  for (const ComparisonColumn& column : kComparisonColumns) {
    view.headers.push_back(named(column.title, c));
  }
  core::Ext amountParts = 0;
  core::Ext rests = 0;
  for (const ComparedRow& row : c.rows) {
    amountParts += row.amountPart;
    rests += row.restPart;
  }
  const ComparisonCell none;
  // Every line here has eleven cells in the same order, with none holding the place of an empty
  // one; a new column must be added to all three kinds of line.
  view.lines.push_back(
      {.cells = {text("Итого"), none, none, none, none, money(c.otherTotal), money(c.thisTotal),
                 money(c.change), money(amountParts.toDouble()), money(rests.toDouble()), none}});
  if (c.rounding != 0) {
    view.lines.push_back({.cells = {none, text("округление"), none, none, none, none, none,
                                    money(c.rounding), none, none, none}});
  }
  for (std::size_t r = 0; r < c.rows.size(); ++r) {
    const ComparedRow& row = c.rows[r];
    view.lines.push_back(
        {.cells = {text(std::string(tableName(row.report, static_cast<std::size_t>(row.table)))),
                   text(row.name), row.inOther ? amounts(row.otherAmounts, row.decimals) : none,
                   row.inThis ? amounts(row.thisAmounts, row.decimals) : none,
                   amounts(differences(row), row.decimals),
                   row.inOther ? money(row.otherFee) : none, row.inThis ? money(row.thisFee) : none,
                   money(row.change), money(row.amountPart), money(row.restPart),
                   text(row.reasons)},
         .row = static_cast<int>(r)});
  }
  // The rows come largest change first: the first of them get bars of their own.
  ComparisonBar rest{.label = "прочие"};
  core::Ext restChange = 0;
  for (std::size_t r = 0; r < c.rows.size(); ++r) {
    const ComparedRow& row = c.rows[r];
    // A row can be listed for its changed inputs alone; with no change of fee it has no bar to
    // draw.
    if (row.change == 0) continue;
    if (view.bars.size() < kLargestBars) {
      view.bars.push_back(
          {.label = row.name + " — " +
                    std::string(tableName(row.report, static_cast<std::size_t>(row.table))),
           .change = row.change,
           .rows = {r}});
    } else {
      // Signed changes are added, so rises and falls in this bar offset each other.
      restChange += row.change;
      rest.rows.push_back(r);
    }
  }
  // Tests the rows and not the sum, so changes of 5 and -5 still give a bar, of 0. It comes on top
  // of the kLargestBars single ones.
  if (!rest.rows.empty()) {
    rest.change = restChange.toDouble();
    view.bars.push_back(std::move(rest));
  }
  return view;
}

}  // namespace payment
