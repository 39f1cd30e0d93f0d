// Every scenario script, up to its first refusal and without its dumps, saved as a
// document and opened again in a fresh program: the same windows, totals and modules.
#include <gtest/gtest.h>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(ECOFEE_SCENARIOS)) {
    if (item.path().extension() == ".script") names.push_back(item.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The script's lines before its first refusal, its dumps left out.
std::string acceptedPart(const DocumentFolder& folder, const std::string& text) {
  const std::vector<document::Command> commands = document::parseScript(text);
  int refused = std::numeric_limits<int>::max();
  {
    Runner trial(folder);
    try {
      trial.runner().run(commands);
    } catch (const script::ScriptError&) {
      refused = trial.runner().line();
    }
  }
  std::string kept;
  int number = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (++number >= refused) break;
    if (line.rfind("dump", 0) != 0) kept += line + "\n";
  }
  return kept;
}

class RoundTrip : public testing::TestWithParam<std::string> {};

// Relative document names of a script are taken from the current folder.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~InFolder() { std::filesystem::current_path(old_); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path old_;
};

TEST_P(RoundTrip, OpenedDocumentHasTheSameState) {
  DocumentFolder folder;
  const InFolder here(folder.path());
  const std::string text =
      document_test::readBytes(std::filesystem::path(ECOFEE_SCENARIOS) / (GetParam() + ".script"));
  const std::string script = acceptedPart(folder, text);
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";

  Runner made(folder);
  made.run(script);
  ASSERT_TRUE(made.session().saveAs(file).ok);
  EXPECT_FALSE(made.session().changed());
  const std::string before = made.state();

  Runner opened(folder);
  const document::Session::Result r = opened.session().open(file);
  ASSERT_TRUE(r.ok) << r.message << "\n" << document_test::readBytes(file);
  EXPECT_EQ(r.message, "");
  EXPECT_FALSE(opened.session().changed());
  EXPECT_EQ(opened.state(), before) << document_test::readBytes(file);
  // Written again, the document is the same text.
  EXPECT_EQ(opened.session().journal().text(), made.session().journal().text());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, RoundTrip, testing::ValuesIn(scenarioNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
