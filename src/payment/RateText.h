#pragma once
// The rate file as a table of text that whoever maintains the rates edits: one record
// per line, tab-separated, under the header
//   index  name  category  rate1  rate2  source
// `name` is the catalogue name of `index` (checked), the rates are written with a
// decimal point and read with a point or a decimal comma, `source` is free text that only
// the table keeps. A line that begins with # is a comment.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "payment/RateFile.h"

namespace payment {

inline constexpr std::string_view kRateTableHeader = "index\tname\tcategory\trate1\trate2\tsource";

// A line of the table that cannot become a record.
class RateTextError : public std::runtime_error {
 public:
  RateTextError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }  // from 1

 private:
  int line_;
};

// The records in table order, each checked as the program checks the rate file.
// Empty lines and comments are skipped; CR LF line ends are accepted.
std::vector<RateRecord> ratesFromText(std::string_view text);

// The table of the records, names from the catalogue and `source` empty; the rates in
// the shortest text that reads back as the same number.
std::string ratesToText(const std::vector<RateRecord>& records);

// The air and water substances that no record rates, each as a comment line
// "# INDEX\tNAME\tCATEGORY\t\t\t" that becomes a record once its "# " is removed and its
// rates are filled in.
std::string unratedLines(const std::vector<RateRecord>& records);

// The catalogue, one entry a line: index, kind (воздух, отходы, транспорт, топливо, вода),
// name, and whether a record rates it (да, нет), separated by tabs.
std::string substanceList(const std::vector<RateRecord>& records);

}  // namespace payment
