// The PDF written as every file of the program is: a failed write or sync at each step
// of QPdfWriter's output, and a kill at each, leave the old PDF whole; an export through
// a link writes where it leads and keeps a 0600 file 0600; a long unbroken name wraps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

#include "document/DocumentFixture.h"
#include "gui/PdfRun.h"
#include "print/FeePrint.h"
#include "support/WriteSteps.h"

namespace gui_test {
namespace {

std::string pdf(const std::filesystem::path& target, core::FileSteps steps) {
  return print::writePdf(target.string(), payment::FeeLedger{}, payment::OutputHeading{}, steps);
}

TEST(PdfFile, FailsOrIsKilledAtEveryStepLeavingTheOldFileWhole) {
  document_test::DocumentFolder folder;
  std::filesystem::create_directories(folder.path() / "out");
  testing_support::checkEveryStep(folder.path() / "out" / "fee.pdf", pdf);
}

TEST(PdfFile, ThroughALinkKeepsTheLinkAndTheMode) {
  document_test::DocumentFolder folder;
  const std::filesystem::path real = folder.path() / "real.pdf";
  const std::filesystem::path link = folder.path() / "fee.pdf";
  { std::ofstream(real) << "old"; }
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  std::filesystem::create_symlink("real.pdf", link);
  ASSERT_EQ(pdf(link, {}), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(testing_support::bytesOf(real).starts_with("%PDF-"));
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600U);
}

// The details allow a name of 300 characters: one without a space wraps on the page, every
// character of it there, no line wider than the page's text, and nothing added to the
// text that a search or a copy of it would meet.
TEST(PdfFile, ALongUnbrokenNameWraps) {
  document_test::DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "fee.pdf";
  std::string name;
  for (int i = 0; i < 300; ++i) name += "Ж";
  ASSERT_EQ(print::writePdf(file.string(), payment::FeeLedger{},
                            payment::OutputHeading{.details = {.name = name}}),
            "");
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(
      ::popen(("pdftotext -f 1 -l 1 '" + file.string() + "' -").c_str(), "r"), ::pclose);
  std::string text;
  std::array<char, 4096> chunk{};
  for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
    text.append(chunk.data(), n);
  }
  std::size_t shown = 0;
  std::size_t lines = 0;
  std::istringstream all(text);
  for (std::string line; std::getline(all, line);) {
    std::size_t here = 0;
    for (std::size_t at = line.find("Ж"); at != std::string::npos; at = line.find("Ж", at + 1)) {
      ++here;
    }
    shown += here;
    lines += here > 0 ? 1 : 0;
  }
  EXPECT_EQ(shown, 300U) << text;
  EXPECT_GT(lines, 3U) << text;
  EXPECT_EQ(text.find("\u200b"), std::string::npos) << "a zero-width space in the text";
}

// `ecofee --pdf` of a document with a refused line writes the PDF and says so, naming
// what it wrote: it writes no report pages.
TEST(PdfFile, ARefusedLineIsToldAsWrittenWithThePdf) {
  document_test::DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  document_test::writeBytes(file, document_test::kBoilerLines +
                                      "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n"
                                      "type Form1.Edit2 100\npopup Form1.GroupBox2 Добавить\n");
  std::ostringstream err;
  EXPECT_EQ(gui::writePdfOf(folder.programFile(), file, folder.path() / "fee.pdf", err), 3);
  EXPECT_NE(err.str().find("ecofee: PDF записан, но документ содержит отклоненные действия\n"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(err.str().find("отчеты"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace gui_test
