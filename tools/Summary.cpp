#include "Summary.h"

#include <cmath>
#include <sstream>

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/ReportRun.h"
#include "payment/Format.h"

namespace script {

namespace {

// The last line told about the document, without its name: the reason of a failure.
std::string lastReason(const std::string& told, const std::string& document) {
  std::string_view text = told;
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  const std::size_t start = text.rfind('\n');
  std::string_view line = start == std::string_view::npos ? text : text.substr(start + 1);
  if (line.starts_with(document)) line.remove_prefix(document.size());
  // ": TEXT" or ":N: TEXT"
  const std::size_t colon = line.find(": ");
  if (colon != std::string_view::npos) line.remove_prefix(colon + 2);
  return std::string(line);
}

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
  const document::RunStatus status = run.finish("строка сводки записана");
  line.refused = status == document::RunStatus::Refused;
  line.notes = std::move(told).str();
  if (!line.matrix) line.error = lastReason(line.notes, line.file);
  return line;
}

std::string summaryCsv(const std::vector<SummaryLine>& lines) {
  std::string out = "Файл;Предприятие;ИНН;Год;Период";
  for (std::size_t r = 0; r < payment::at(payment::SummaryRow::All); ++r) {
    for (const std::string_view tier :
         {"в пределах нормативов", "в пределах лимита", "сверхлимит", "всего"}) {
      out += ';' + csvField(std::string(payment::kSummaryRowNames[r]) + ": " + std::string(tier));
    }
  }
  out += ";Итого;Ошибка\n";
  payment::SummaryMatrix sums{};
  const auto numbers = [&out](const payment::SummaryMatrix& m) {
    for (std::size_t r = 0; r <= payment::at(payment::SummaryRow::All); ++r) {
      for (std::size_t c = 0; c <= payment::kRowTotal; ++c) {
        if (r == payment::at(payment::SummaryRow::All) && c != payment::kRowTotal) continue;
        out += ';' + payment::numberText(m[r][c], 2);
      }
    }
  };
  for (const SummaryLine& l : lines) {
    const payment::EnterpriseDetails& d = l.details;
    out += csvField(l.file) + ';' + csvField(d.name) + ';' + csvField(d.inn) + ';' +
           csvField(d.year) + ';' + csvField(d.period);
    if (l.matrix) {
      numbers(*l.matrix);
      for (std::size_t r = 0; r < payment::kSummaryRows; ++r) {
        // The sums of the numbers as the rows show them, to the kopeck.
        for (std::size_t c = 0; c <= payment::kRowTotal; ++c) {
          sums[r][c] += std::round((*l.matrix)[r][c] * 100) / 100;
        }
      }
      out += ";\n";
    } else {
      out += std::string(4 * payment::at(payment::SummaryRow::All) + 1, ';') + ';' +
             csvField(l.error) + '\n';
    }
  }
  out += "Всего;;;;";
  numbers(sums);
  out += ";\n";
  return out;
}

int writeSummary(const std::string& programFile, const std::filesystem::path& file,
                 const std::vector<std::filesystem::path>& documents, unsigned jobs,
                 std::ostream& err) {
  for (const std::filesystem::path& d : documents) {
    if (core::sameFile(file, d)) {
      err << "ecofee-script: " << core::outputIsDocument(file.string()) << '\n';
      return 1;
    }
  }
  const std::vector<SummaryLine> lines = summaryLines(programFile, documents, jobs);
  for (const SummaryLine& l : lines) err << l.notes;
  std::string reason;
  if (!core::writeFileAtomically(file, summaryCsv(lines), reason)) {
    err << "ecofee-script: " << core::writeFailed(file.string(), reason) << '\n';
    return 1;
  }
  bool refused = false;
  for (const SummaryLine& l : lines) {
    if (!l.matrix) return 1;
    refused = refused || l.refused;
  }
  return refused ? 3 : 0;
}

}  // namespace script
