#pragma once
// What the outputs of the fee beyond the pages (print, PDF, the workbook) say above the
// reports: the enterprise, when they were made, from which rate file and coefficients.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payment/FeeLedger.h"
#include "ui/Application.h"

namespace payment {

// The enterprise as its ecologist describes it for the papers handed in.
struct EnterpriseDetails {
  std::string name;
  std::string inn;  // empty, or 10 or 12 digits
  std::string address;
  std::string year;    // the reporting year, 1990 to 2100
  std::string period;  // "год" or a quarter
  std::string author;  // who computed the fee
};

// One line of the heading: its label and its text.
struct HeadingLine {
  std::string label;
  std::string text;
  bool coefficient = false;  // a coefficient as typed, which a workbook stores as a number
};

struct OutputHeading {
  EnterpriseDetails details;
  std::time_t made = 0;  // when the output was made
  std::string rateFile;
  std::time_t rateFileTime = 0;
  std::string inflation;  // "Коэффициент инфляции:" as typed
  // The ecological coefficient of each report as typed, in the order of the reports.
  std::vector<HeadingLine> ecological;
  bool resort = false;

  // The lines in the order an output shows them; details left empty are left out.
  std::vector<HeadingLine> lines() const;
};

// Now, or the time SOURCE_DATE_EPOCH gives (seconds since 1970), so that outputs made
// twice from the same enterprise are the same.
std::time_t outputClock();
// A file's modification time by the same clock: never later than the clock's time.
std::time_t fileTime(const std::string& file);
// "25.12.2026 14:03" in local time (UTC when the clock is SOURCE_DATE_EPOCH).
std::string dateTimeText(std::time_t time);

class TForm4;
class TTSave;
// Where in the payment window a text stands, for a box that names it: "Вода: «Азот
// аммонийный», ВСС" for a limit, "Коэффициент инфляции:" for a coefficient.
std::string placeText(const TForm4& form4, const ui::Place& place);

// The ledger for an output of the fee, or why there is none: a text that is not a number
// (with its place), an overflow, any error that would stop an action.
struct LedgerOutcome {
  std::optional<FeeLedger> ledger;
  std::string error;  // the error's own text
  std::string where;  // the place of the text it is about, as placeText names it, or empty
  ui::Place place;
  // The error as one line: "TEXT (WHERE)".
  std::string line() const { return where.empty() ? error : error + " (" + where + ")"; }
};
// Computed silently, for an output that tells the error its own way.
LedgerOutcome outputLedger(const TForm4& form4);
// Computed for an output the user asked for: the error box names the place, and the
// focus goes back to it.
std::optional<FeeLedger> outputLedger(ui::Application& app, const TForm4& form4);

// The heading of the fee that the payment window holds now.
OutputHeading headingOf(const TForm4& form4, const TTSave& save, EnterpriseDetails details);

}  // namespace payment
