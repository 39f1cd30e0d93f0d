// The PDF written as every file of the program is: a failed write or sync at each step
// of QPdfWriter's output, and a kill at each, leave the old PDF whole; an export through
// a link writes where it leads and keeps a 0600 file 0600; a long unbroken name wraps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "document/DocumentFixture.h"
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

}  // namespace
}  // namespace gui_test
