#include "Reports.h"

#include "payment/Texts.h"

namespace script {

int writeReports(ScriptRunner& runner, const std::string& documentName,
                 const std::filesystem::path& folder, std::ostream& err) {
  document::Session& session = runner.session();
  const document::Session::Result opened = session.open(documentName);
  if (!opened.ok) {
    err << opened.message << '\n';
    return 1;
  }
  if (!opened.message.empty()) err << opened.message << '\n';
  const auto& entries = session.journal().entries();
  std::size_t mark = entries.size();
  bool stepAfter = false;
  for (std::size_t i = entries.size(); i > 0; --i) {
    if (entries[i - 1].command.mark == document::Mark::Payment) {
      mark = i - 1;
      break;
    }
    stepAfter = stepAfter || entries[i - 1].step;
  }
  std::vector<std::string> boxes;
  if (mark < entries.size() && !stepAfter) {
    const document::Session::Result kept = session.keepFirst(mark);
    if (!kept.ok) {
      err << kept.message << '\n';
      return 1;
    }
  } else if (session.program().app.activeForm() != &session.program().form4.form) {
    err << "ecofee-script: после документа нажата «РАСЧЕТ»: действуют лимиты, введенные в "
           "документе\n";
    boxes = runner.pressCalculation();
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    err << "ecofee-script: не удалось создать папку " << folder.string() << '\n';
    return 1;
  }
  // A box of "РАСЧЕТ" stopped the run: the pages would not show the enterprise.
  if (!boxes.empty()) {
    for (const std::string& box : boxes) err << box << '\n';
    return 1;
  }
  // The boxes of "Расчет платы" are told; a warning such as a limit below the other one
  // does not stop the reports, so the pages written decide the exit status.
  boxes = runner.pressPayment(std::filesystem::absolute(folder).lexically_normal().string());
  for (const std::string& box : boxes) err << box << '\n';
  const ui::PagesReport report = session.program().form4.pages();
  std::string missing;
  for (const ui::PageOutcome& page : report.pages) {
    if (!page.written) missing += (missing.empty() ? "" : ", ") + page.name;
  }
  if (report.pages.size() != payment::texts::kPages.size() || !missing.empty()) {
    err << "ecofee-script: не записаны страницы" << (missing.empty() ? "" : ": " + missing) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace script
