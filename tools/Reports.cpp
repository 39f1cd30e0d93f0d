#include "Reports.h"

#include <fcntl.h>
#include <unistd.h>

#include "core/AtomicFile.h"
#include "core/SystemErrors.h"
#include "document/ReportRun.h"
#include "sheet/Workbook.h"

namespace script {

namespace {

// Standard error sent to /dev/null while it stands: libxlsxwriter tells its failures
// there in English, and the runner tells them itself, in Russian. The runner has one
// thread, so nothing else of it writes there meanwhile.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

int writeReports(const std::string& programFile, const std::filesystem::path& document,
                 const std::filesystem::path& folder, std::ostream& err,
                 const std::filesystem::path& workbook) {
  if (!workbook.empty() && core::sameFile(workbook, document)) {
    err << "ecofee-script: " << core::outputIsDocument(workbook.string()) << '\n';
    return 1;
  }
  document::ReportRun run(programFile, err);
  if (run.compute(document)) {
    // What the fee counts without its being in a log: the user may not know it is there.
    const std::vector<std::string>& pending = run.program().form1.countedPending();
    if (!pending.empty()) {
      err << document.string() << ": учтены недобавленные значения: ";
      for (const std::string& group : pending) {
        err << (&group == &pending.front() ? "" : ", ") << group;
      }
      err << '\n';
    }
    run.writePages(folder);
    if (!workbook.empty()) {
      run.writeOutput(
          [&workbook](const payment::FeeLedger& ledger, const payment::OutputHeading& heading) {
            const QuietStandardError quiet;
            return sheet::writeWorkbook(workbook.string(), ledger, heading);
          });
    }
  }
  return static_cast<int>(run.finish());
}

}  // namespace script
