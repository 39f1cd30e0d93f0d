/*
 * Turns each document into a SummaryLine, lays the lines out as one table and writes that as CSV
 * or as a workbook. A document that fails keeps its row, with empty money cells and the reason in
 * the last column, so one failure doesn't cost the others their rows. The table is built once for
 * both formats, which keeps their columns and sums alike.
 */
#include "Summary.h"

#include <cmath>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/ReportRun.h"
#include "payment/Format.h"
#include "payment/Heading.h"

namespace script {

namespace {

// The last line told about the document, without its name: the reason of a failure.
std::string lastReason(const std::string& told, const std::string& document) {
  std::string_view text = told;
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const std::size_t start = text.rfind('\n');
  std::string_view line = start == std::string_view::npos ? text : text.substr(start + 1);
  // For document "d.txt", the line "d.txt:7: bad" becomes ":7: bad" here, and then "bad" once cut
  // after the first ": ".
  if (line.starts_with(document)) line.remove_prefix(document.size());
  // ": TEXT" or ":N: TEXT"
  const std::size_t colon = line.find(": ");
  if (colon != std::string_view::npos) line.remove_prefix(colon + 2);
  return std::string(line);
}

// A field holding a separator, quote or line break is wrapped in quotes and its inner quotes are
// doubled: a"b becomes "a""b".
std::string csvField(std::string_view text) {
  if (text.find_first_of(";\"\n\r") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

SummaryLine summaryLine(const std::string& programFile, const std::filesystem::path& document) {
  SummaryLine line{.file = document.string()};
  std::ostringstream told;
  document::ReportRun run(programFile, told);
  if (run.compute(document)) {
    run.writeOutput(
        [&line](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
          line.matrix = ledger.matrix;
          line.details = heading.details;
          return std::string();
        });
  }
  // The notes are taken after finish, so that they hold what it tells too, and lastReason needs
  // them in place.
  const document::RunStatus status = run.finish("строка сводки записана");
  line.refused = status == document::RunStatus::Refused;
  line.notes = std::move(told).str();
  if (!line.matrix) line.error = lastReason(line.notes, line.file);
  return line;
}

SummaryTable summaryTable(const std::vector<SummaryLine>& lines) {
  SummaryTable table(1);
  // This reference holds only until the first emplace_back below, which may move the rows.
  std::vector<SummaryCell>& header = table.front();
  for (const std::string_view name : {"Файл", "Предприятие", "ИНН", "Год", "Период"}) {
    header.push_back({.text = std::string(name)});
  }
  for (std::size_t r = 0; r < payment::at(payment::SummaryRow::All); ++r) {
    for (const std::string_view tier :
         {"в пределах нормативов", "в пределах лимита", "сверхлимит", "всего"}) {
      header.push_back(
          {.text = std::string(payment::kSummaryRowNames[r]) + ": " + std::string(tier)});
    }
  }
  header.push_back({.text = "Итого"});
  header.push_back({.text = "Ошибка"});
  // The report's three tiers and its total, then the grand total alone.
  const auto numbers = [](std::vector<SummaryCell>& row, const payment::SummaryMatrix* m) {
    for (std::size_t r = 0; r <= payment::at(payment::SummaryRow::All); ++r) {
      for (std::size_t c = 0; c <= payment::kRowTotal; ++c) {
        if (r == payment::at(payment::SummaryRow::All) && c != payment::kRowTotal) continue;
        row.push_back(m == nullptr ? SummaryCell{} : SummaryCell{.money = (*m)[r][c]});
      }
    }
  };
  payment::SummaryMatrix sums{};
  for (const SummaryLine& l : lines) {
    const payment::EnterpriseDetails& d = l.details;
    std::vector<SummaryCell>& row = table.emplace_back();
    for (const std::string* text : {&l.file, &d.name, &d.inn, &d.year, &d.period}) {
      row.push_back({.text = *text});
    }
    numbers(row, l.matrix ? &*l.matrix : nullptr);
    row.push_back({.text = l.matrix ? std::string() : l.error});
    if (!l.matrix) continue;
    for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
      // The sums of the numbers as the rows show them, to the kopeck.
      for (std::size_t c = 0; c <= payment::kRowTotal; ++c) {
        // Two fees of 0.004 each show as 0.00, so their sum must be 0.00 too; unrounded they would
        // add up to 0.008 and show as 0.01.
        sums[r][c] += std::round((*l.matrix)[r][c] * 100) / 100;
      }
    }
  }
  // Five cells, one for each detail column, so that the sums fall under the money headers.
  std::vector<SummaryCell>& total = table.emplace_back(5);
  total.front().text = "Всего";
  numbers(total, &sums);
  total.emplace_back();
  return table;
}

std::string summaryCsv(const std::vector<SummaryLine>& lines) {
  std::string out;
  for (const std::vector<SummaryCell>& row : summaryTable(lines)) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (c > 0) out += ';';
      // The decimal comma in a number needs no quoting because the separator is a semicolon.
      out += row[c].money ? payment::numberText(*row[c].money, 2) : csvField(row[c].text);
    }
    out += '\n';
  }
  return out;
}

int writeSummary(const std::string& programFile, const std::filesystem::path& file,
                 const std::vector<std::filesystem::path>& documents, unsigned jobs,
                 std::ostream& err) {
  // Done before any computing, as writing the table would replace one of its own sources.
  for (const std::filesystem::path& d : documents) {
    if (core::sameFile(file, d)) {
      err << "ecofee-script: " << core::outputIsDocument(file.string()) << '\n';
      return 1;
    }
  }
  const std::vector<SummaryLine> lines = summaryLines(programFile, documents, jobs);
  // Told in the order of the documents, once all the rows are there.
  for (const SummaryLine& l : lines) err << l.notes;
  std::string failed;
  if (file.extension() == ".xlsx") {
    failed = writeSummaryBook(file, summaryTable(lines), payment::outputClock());
  } else if (std::string reason; !core::writeFileAtomically(file, summaryCsv(lines), reason)) {
    failed = core::writeFailed(file.string(), reason);
  }
  if (!failed.empty()) {
    err << "ecofee-script: " << failed << '\n';
    return 1;
  }
  bool refused = false;
  for (const SummaryLine& l : lines) {
    // A failed document outweighs refused lines, whatever their order. The file is already written
    // by then, with the reason in that document's row.
    if (!l.matrix) return 1;
    refused = refused || l.refused;
  }
  return refused ? 3 : 0;
}

}  // namespace script
