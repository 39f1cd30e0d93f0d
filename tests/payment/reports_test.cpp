/*
 * Runs one fixture enterprise through the payment harness and checks what its reports hold, from
 * the calculated sums down to the written pages. The template and the "reports" folder have to be
 * in place before the script runs, because its click writes the pages there. The script's output
 * is compared first, then five pages line by line, and last the summary page, which is rebuilt
 * here from the template and compared byte for byte.
 */
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "payment/SummaryLines.h"

namespace {

using payment_test::PaymentHarness;
using Strings = std::vector<std::string>;

struct Page {
  const char* file;
  const char* expected;  // in tests/payment/expected, UTF-8 with LF
};

const std::vector<Page> kPages = {
    {"расчет - атмосфера.html", "air.expected"},
    {"расчет - вода.html", "water.expected"},
    {"расчет - неорганизованный сброс.html", "runoff.expected"},
    {"расчет - отходы.html", "waste.expected"},
    {"расчет - передвижные источники.html", "mobile.expected"},
};

Strings expectedLines(const char* name) {
  const std::string text = payment_test::readBytes(std::filesystem::path(ECOFEE_SOURCE_DIR) /
                                                   "tests" / "payment" / "expected" / name);
  Strings lines;
  std::size_t start = 0;
  // "a\n\nb\n" gives "a", "" and "b": a blank line inside is kept, while the final LF adds no
  // empty line after it.
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    // Without this break, npos + 1 would wrap to 0 and the loop would split the text from its
    // start again. The last line itself is already taken, as substr cuts the huge count down to
    // what is left.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TEST(Reports, WriteTheFixtureEnterprisePageByPage) {
  PaymentHarness p(payment_test::kFixtureRates);
  p.copyTemplate();
  payment_test::openFixture(p);
  std::filesystem::create_directory(p.h.folder() / "reports");
  const std::string out =
      p.run(std::string(payment_test::kFixtureLimits) + "dialog ok " +
            (p.h.folder() / "reports").string() + "\nclick Form4.BitBtn1\ndump matrix");
  // Column 3 adds up its row (65.28 + 19.2 + 672 = 756.48) and row 5 adds up its column (65.28 +
  // 48 + 192 + 96 + 27132 = 27533.28), so a changed sum shows up in its totals too.
  EXPECT_EQ(out,
            "message \"Ошибка в расчете!\\rВода: ВСС меньше ПДС\"\n"
            "where \"Азот аммонийный\"\n"
            "SummaryMatrix 0 0 65.28\n"
            "SummaryMatrix 0 1 19.2\n"
            "SummaryMatrix 0 2 672\n"
            "SummaryMatrix 0 3 756.48\n"
            "SummaryMatrix 1 0 48\n"
            "SummaryMatrix 1 1 480\n"
            "SummaryMatrix 1 2 0\n"
            "SummaryMatrix 1 3 528\n"
            "SummaryMatrix 2 0 192\n"
            "SummaryMatrix 2 1 480\n"
            "SummaryMatrix 2 2 14400\n"
            "SummaryMatrix 2 3 15072\n"
            "SummaryMatrix 3 0 96\n"
            "SummaryMatrix 3 1 0\n"
            "SummaryMatrix 3 2 0\n"
            "SummaryMatrix 3 3 96\n"
            "SummaryMatrix 4 0 27132\n"
            "SummaryMatrix 4 1 0\n"
            "SummaryMatrix 4 2 21090\n"
            "SummaryMatrix 4 3 48222\n"
            "SummaryMatrix 5 0 27533.28\n"
            "SummaryMatrix 5 1 979.2\n"
            "SummaryMatrix 5 2 36162\n"
            "SummaryMatrix 5 3 64674.48\n");
  for (const Page& page : kPages) {
    const Strings written = p.page(std::string("reports/") + page.file);
    const Strings expected = expectedLines(page.expected);
    // Goes up to the longer of the two, so a page that ends early or runs on fails at the first
    // line that only one side has.
    for (std::size_t k = 0; k < std::max(written.size(), expected.size()); ++k) {
      ASSERT_EQ(k < written.size() ? written[k] : "(no line)",
                k < expected.size() ? expected[k] : "(no line)")
          << page.file << " line " << k + 1;
    }
  }
  EXPECT_FALSE(p.form4().form.shown());

  // The summary: the template's bytes, the sums on their 24 lines.
  const std::array<std::array<const char*, 4>, 6> values = {{
      {"65,28", "19,20", "672,00", "756,48"},
      {"48,00", "480,00", "0", "528,00"},
      {"192,00", "480,00", "14400,00", "15072,00"},
      {"96,00", "0", "0", "96,00"},
      {"27132,00", "0", "21090,00", "48222,00"},
      {"27533,28", "979,20", "36162,00", "64674,48"},
  }};
  const std::string templ = payment_test::readBytes(payment_test::dataFolder() / "rasch.dat");
  std::string expected;
  int n = 0;
  for (std::size_t start = 0; start < templ.size();) {
    // Each line of the template, the last included, has to end in CRLF, since start moves on by
    // those two bytes.
    const std::size_t end = templ.find("\r\n", start);
    std::string line = templ.substr(start, end - start);
    start = end + 2;
    ++n;
    for (std::size_t row = 0; row < 6; ++row) {
      for (std::size_t col = 0; col < 4; ++col) {
        // The line numbers count from 1, as n is raised before this comparison. A match replaces
        // the whole line with the sum, written with a decimal comma, and a zero sum as plain "0".
        if (payment::kSummaryLines[row][col] == n) line = values[row][col];
      }
    }
    expected += line + "\r\n";
  }
  EXPECT_EQ(n, 1129);
  EXPECT_EQ(payment_test::readBytes(p.h.folder() / "reports" / "Расчет платы.html"), expected);
}

}  // namespace
