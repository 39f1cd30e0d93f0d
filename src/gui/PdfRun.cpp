/*
 * Computes a saved document, or its comparison with another, and writes the result as a PDF
 * without opening a window. The work is done by the document functions, which are handed a lambda
 * that writes the PDF; errors go to `err` and the outcome is returned as an exit status.
 */
#include "gui/PdfRun.h"

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/Comparing.h"
#include "document/ReportRun.h"
#include "gui/ComparisonWindow.h"
#include "payment/Heading.h"
#include "print/ComparisonPdf.h"
#include "print/FeePrint.h"

namespace gui {

int writePdfOf(const std::string& programFile, const std::filesystem::path& document,
               const std::filesystem::path& pdf, std::ostream& err) {
  // Tested before anything is computed, so that the output cannot overwrite the document it is
  // made from.
  if (core::sameFile(pdf, document)) {
    err << "ecofee: " << core::outputIsDocument(pdf.string()) << '\n';
    return static_cast<int>(document::RunStatus::NotWritten);
  }
  document::ReportRun run(programFile, err);
  // A failed computation skips the writing, but finish still supplies the status.
  if (run.compute(document)) {
    run.writeOutput(
        [&pdf](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
          return print::writePdf(pdf.string(), ledger, heading);
        });
  }
  return static_cast<int>(run.finish("PDF записан"));
}

int writeComparisonPdfOf(const std::string& programFile, const std::filesystem::path& document,
                         const std::filesystem::path& other, const std::string& otherRates,
                         const std::filesystem::path& pdf, std::ostream& err) {
  return static_cast<int>(document::writeComparison(
      programFile, document, other, otherRates, pdf, err,
      [&pdf](const payment::Comparison& comparison, const std::vector<std::string>& heading) {
        // The chart and the PDF both take their figures from this one view, so they agree.
        const payment::ComparisonView view = payment::comparisonView(comparison);
        // The size of the window's chart as it opens: the picture keeps its proportions.
        const QImage chart = changeChartPicture(view.bars, QSize(1180, 560));
        return print::writeComparisonPdf(pdf.string(), view, heading, chart,
                                         payment::outputClock());
      }));
}

}  // namespace gui
