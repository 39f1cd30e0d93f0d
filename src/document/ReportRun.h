#pragma once
// The report run of a saved enterprise, for the programs' batch modes: the document
// opened in a program of the run's own, brought to the point its outputs are computed
// from, then each output the caller asks for, and one exit status over them all.
//
// A caller, in outline:
//   ReportRun run(programFile, std::cerr);
//   if (run.compute(document)) {
//     run.writePages(folder);              // and any output of its own from run.program(),
//     if (!written) run.outputFailed();    // having told why
//   }
//   return static_cast<int>(run.finish());

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "document/Session.h"
#include "payment/Heading.h"

namespace document {

// The exit status of a batch run.
enum class RunStatus : int {
  Written = 0,
  NotWritten = 1,  // nothing computed, or a page or an output not written
  Refused = 3,     // written, but the document holds actions the program refused
};

class ReportRun : private ui::MessageService, private ui::DialogService {
 public:
  // programFile: as for a Session. notes: where the run tells what the user must know
  // (standard error), each line naming the document (document/Notes.h). rateFile: as for
  // a Session.
  ReportRun(std::string programFile, std::ostream& notes, std::string rateFile = {});

  // Opens the document and brings the program to the point the outputs are computed from.
  // After its last "Расчет платы", when only navigation follows it, the document is
  // rewound there: the limits stand as the user had them then. Otherwise the whole
  // document counts, and "РАСЧЕТ" is pressed unless the payment window is the active one
  // (no limits apply then; the notes say so). The boxes of lines that the document does
  // not mark as seen go to the notes as `DOCUMENT:N: TEXT`, and the limits that could not
  // be put back as `DOCUMENT: TEXT`; then the substances that the fee charges nothing for
  // want of a rate (the status stays as it is). A document that cannot be opened is told
  // so too. False when the document cannot be opened or rewound, or "РАСЧЕТ" showed a
  // box: there is nothing to write.
  bool compute(const std::filesystem::path& document);
  // The same from a document's text as another session holds it, named `name`.
  bool compute(const std::string& text, const std::string& name);

  // The program at the computed point: the payment window as "Расчет платы" would read it.
  app::Program& program() { return session_.program(); }

  // "Расчет платы" into folder (created if missing): the six pages; its boxes go to the
  // notes, and a warning among them does not fail it. False when a page was not written.
  bool writePages(const std::filesystem::path& folder);
  // An output of the caller's own was not written; the caller has told why.
  void outputFailed() { failed_ = true; }
  // An output of the fee (a PDF, a workbook) from the ledger of the computed point, the
  // heading with the enterprise's details; `write` returns why it was not written, or an
  // empty text. A limit that is not a number makes no output, and the notes name it.
  using Output = std::function<std::string(const payment::FeeLedger& ledger,
                                           const payment::OutputHeading& heading)>;
  bool writeOutput(const Output& write);

  // The status of the whole run; a status of Refused is told on the notes, as `written`
  // (what the run wrote: "отчеты записаны", "PDF записан") and why it is not 0.
  RunStatus finish(std::string_view written = "отчеты записаны");

 private:
  // A box with its place, as the notes tell it: "TEXT (PLACE)".
  void showMessage(const std::string& text, const std::string& where) override;
  void runModal(ui::Form& dialog) override;
  // The boxes a button showed.
  std::vector<std::string> press(ui::Button& button);
  void note(const std::string& text, int line = 0);
  bool settle(const Session::Result& opened, const std::string& shown);
  void tell(const std::vector<std::string>& boxes);
  // The substances that the outputs charge nothing for want of a rate, as
  // `DOCUMENT: не начислено (нет ставки): NAME, NAME`; nothing when there are none.
  void tellUnrated();

  std::ostream& notes_;
  std::string shown_;  // the document as the caller named it
  Session session_;
  std::vector<std::string> boxes_;
  std::optional<std::string> folder_;  // the report-folder dialog's answer
  bool computed_ = false;
  bool failed_ = false;
  bool refused_ = false;
};

}  // namespace document
