/*
 * Passes the comparison on to document::writeComparison together with a callback that writes the
 * workbook from the comparison and heading it is given.
 */
#include "Compare.h"

#include "QuietStandardError.h"
#include "document/Comparing.h"
#include "payment/Heading.h"
#include "sheet/ComparisonBook.h"

namespace script {

int writeComparison(const std::string& programFile, const std::filesystem::path& document,
                    const std::filesystem::path& other, const std::string& otherRates,
                    const std::filesystem::path& workbook, std::ostream& err) {
  return static_cast<int>(document::writeComparison(
      programFile, document, other, otherRates, workbook, err,
      [&workbook](const payment::Comparison& comparison, const std::vector<std::string>& heading) {
        // Lives until the workbook call has returned, so it covers that call and not the messages
        // the rest of the comparison sends to err.
        const QuietStandardError quiet;
        return sheet::writeComparisonWorkbook(workbook.string(),
                                              payment::comparisonView(comparison), heading,
                                              payment::outputClock());
      }));
}

}  // namespace script
