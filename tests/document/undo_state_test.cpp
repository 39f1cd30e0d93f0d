// After any run of undos, redos and cuts the live program is exactly the program that its
// journal, opened afresh, replays into: every control of every window, the totals and
// every module, as the dumps print them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "DocumentFixture.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

// The user's actions of a scenario: no dumps, no pages written, nothing after its first
// command on the document as a whole.
std::string actionsOf(const std::string& scenario) {
  std::ifstream in(std::string(ECOFEE_SCENARIOS) + "/" + scenario + ".script");
  std::string out;
  std::string line;
  while (std::getline(in, line)) {
    const std::string verb = line.substr(0, line.find(' '));
    if (verb == "save" || verb == "new" || verb == "open") break;
    if (verb == "dump" || verb == "dialog" || verb.empty() || verb[0] == '#' ||
        line == "click Form4.BitBtn1") {
      continue;
    }
    out += line + '\n';
  }
  return out;
}

class UndoState : public testing::TestWithParam<const char*> {
 protected:
  DocumentFolder folder_;
};

TEST_P(UndoState, IsThatOfTheJournalOpenedAfresh) {
  Runner live(folder_);
  const std::string actions = actionsOf(GetParam());
  live.run(actions);
  ASSERT_GT(live.session().journal().entries().size(), 10U);
  std::mt19937 random(20270105);  // the same cuts at every run
  for (int round = 0; round < 24; ++round) {
    document::Session& session = live.session();
    if (session.journal().entries().size() < 6) {
      ASSERT_TRUE(session.newDocument().ok);  // the scenario again, from the start
      live.run(actions);
    }
    std::string did;
    switch (random() % 6) {
      case 0:
      case 1:
      case 2:
        if (!session.canUndo()) continue;
        did = "undo";
        ASSERT_TRUE(session.undo().ok);
        break;
      case 3:
      case 4:
        if (!session.canRedo()) continue;
        did = "redo";
        ASSERT_TRUE(session.redo().ok);
        break;
      default: {
        // Somewhere in the later half: the earlier lines are cut often enough by undos.
        const std::size_t size = session.journal().entries().size();
        const std::size_t cut = size / 2 + random() % (size - size / 2 + 1);
        did = "the first " + std::to_string(cut) + " kept";
        ASSERT_TRUE(session.keepFirst(cut).ok);
        break;
      }
    }
    Runner fresh(folder_);
    const std::string text = session.journal().text();
    ASSERT_TRUE(fresh.session().openJournal(text, "копия").ok) << text;
    EXPECT_EQ(live.state(), fresh.state()) << "round " << round << ", " << did << ":\n" << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, UndoState,
                         testing::Values("entries_change_remove", "entries_notes", "kept_limits",
                                         "mixed_fleet", "tboavto_examples", "payment_window"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
