// The scenario runner's grammar, refusals and dump formats.
#include <gtest/gtest.h>

#include "document/Grammar.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(ScriptGrammar, WordsQuotesCommentsAndLineEnds) {
  const auto commands = document::parseScript(
      "\xEF\xBB\xBF# comment\r\n\r\n  type Edit2 \"1 5\" \"\"\r\n"
      "  # indented comment\nsay \"a\\\"b\\\\c\"\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].texts(), (std::vector<std::string>{"type", "Edit2", "1 5", ""}));
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[1].texts(), (std::vector<std::string>{"say", "a\"b\\c"}));
}

TEST(ScriptGrammar, SyntaxErrorsNameTheirLine) {
  for (const char* text :
       {"\ntype E \"open", "\ntype E \"a\\x\"", "\ntype E a\"b", "\ntype E \"a\"b"}) {
    try {
      document::parseScript(text);
      ADD_FAILURE() << text;
    } catch (const document::LineError& e) {
      EXPECT_EQ(e.line(), 2) << text;
    }
  }
}

// Every text the runner prints reads back as the same text, quoted.
class QuotedReadsBack : public testing::TestWithParam<const char*> {};

TEST_P(QuotedReadsBack, AsTheSameText) {
  const std::string text = GetParam();
  const auto commands = document::parseScript("type E " + document::quoted(text) + "\n");
  ASSERT_EQ(commands.size(), 1u);
  ASSERT_EQ(commands[0].words.size(), 3u);
  EXPECT_EQ(commands[0].words[2].text, text);
  // The flag is kept beside the text because the text alone cannot tell a quoted "#2" from a bare
  // #2, the form select takes as an index.
  EXPECT_TRUE(commands[0].words[2].quoted);
  EXPECT_FALSE(commands[0].words[1].quoted);
}

// Unquoted, the empty text would vanish, a blank would split the word, and the raw line break
// would end the command.
INSTANTIATE_TEST_SUITE_P(Texts, QuotedReadsBack,
                         testing::Values("", "1 5", "a\tb", "line\r\nnext", "\"quoted\"",
                                         "back\\slash", "#2", "# saved", "Диоксид азота"));

TEST(ScriptGrammar, MarksAreKeptOtherCommentsSkipped) {
  const auto commands = document::parseScript(
      "# ecofee document 1\n# Расчет платы\n  # saved  \n# saved later\n#saved\nclick B\n");
  // Three of the six lines come through: the two marks and the click. A mark allows blanks around
  // it but no further words, and needs the blank after its sign, so "# saved later" and "#saved"
  // are dropped.
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].mark, document::Mark::Payment);
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_TRUE(commands[0].words.empty());
  EXPECT_EQ(commands[1].mark, document::Mark::Saved);
  EXPECT_EQ(commands[2].mark, document::Mark::None);
  EXPECT_EQ(commands[2].line, 6);
}

TEST(ScriptGrammar, QuotedOutput) {
  EXPECT_EQ(document::quoted("a\r\nb\"\\"), "\"a\\r\\nb\\\"\\\\\"");
  EXPECT_EQ(document::quoted("a\tb"), "\"a\\tb\"");
}

// Six fixed digits would cut 0.21709773432 to 0.217098, which reads back as another number.
TEST(ScriptNumbers, ShortestRoundTrip) {
  EXPECT_EQ(script::number(100), "100");
  EXPECT_EQ(script::number(0.21709773432), "0.21709773432");
  EXPECT_EQ(script::number(1.547028e-08), "1.547028e-08");
  EXPECT_EQ(script::number(-0.5), "-0.5");
}

TEST(ScriptRefusals, StopTheScript) {
  for (const char* line : {
           "click CheckBox6",            // hidden: no group shown yet
           "select ListBox1 Нет",        // not in the list
           "select ListBox1 #12",        // index past the end
           "type ComboBox10 x",          // not an edit
           "click Form9.Button",         // no such window
           "click Form1.Nothing",        // no such control
           "frobnicate",                 // unknown command
           "add",                        // no popup menu on show
           "activate Details",           // a dialog, not shown
           "dialog ok /no/such/folder",  // a folder that does not exist
           "dump",                       // nothing to dump
       }) {
    // A new Harness for each line keeps one case from showing a group or window that a later case
    // needs hidden.
    Harness h;
    EXPECT_THROW(h.run(line), script::ScriptError) << line;
  }
}

// The folder "." exists, so the line itself is accepted, unlike /no/such/folder above; the refusal
// comes because no dialog took the answer.
TEST(ScriptRefusals, AnAnswerLeftUnusedStopsAtTheEnd) {
  Harness h;
  EXPECT_THROW(h.run("dialog ok ."), script::ScriptError);
}

TEST(ScriptDumps, ControlProperties) {
  Harness h;
  // CheckBox6 stays hidden until its item is chosen, so this select has to come before the dump.
  h.run("select ListBox1 Отопление");
  EXPECT_EQ(h.run("dump CheckBox6"),
            "Form1.CheckBox6.Caption \"Наличие отопления\"\n"
            "Form1.CheckBox6.Enabled 1\nForm1.CheckBox6.Visible 1\nForm1.CheckBox6.Checked 0\n");
  EXPECT_EQ(h.run("dump Form1.ComboBox10"),
            "Form1.ComboBox10.Text \"Воздух\"\nForm1.ComboBox10.Enabled 1\n"
            "Form1.ComboBox10.Visible 1\nForm1.ComboBox10.ItemIndex 0\n"
            "Form1.ComboBox10.Items[0] \"Воздух\"\nForm1.ComboBox10.Items[1] \"Отходы\"\n"
            "Form1.ComboBox10.Items[2] \"Передвижные источники\"\n"
            "Form1.ComboBox10.Items[3] \"Сброс на рельеф\"\n"
            "Form1.ComboBox10.Items[4] \"Неорганизованный сброс\"\n");
}

TEST(ScriptDumps, FoldersAndTabs) {
  Harness h;
  const std::string folder = h.folder().string() + "/";
  EXPECT_EQ(h.run("dump folders"),
            "ProgramFolder \"" + folder + "\"\nReportFolder \"" + folder + "\"\n");
  h.run("click BitBtn1");
  const std::string tabs = h.run("dump Form4.PageControl1");
  // Index 3 is the page on show once BitBtn1 is clicked; the rest of the dump is left unchecked.
  EXPECT_NE(tabs.find("Form4.PageControl1.ItemIndex 3\n"), std::string::npos);
  EXPECT_NE(tabs.find("Form4.PageControl1.Items[3] \"Отходы\"\n"), std::string::npos);
}

TEST(ScriptDumps, TotalsByIndex) {
  Harness h;
  h.totals().Main[0] = 0.21709773432;
  h.totals().WasteHalf2[128] = 2;
  // The exact match also proves that entries left at zero are not printed.
  EXPECT_EQ(h.run("dump totals"), "Totals.Main 0 0.21709773432\nTotals.WasteHalf2 128 2\n");
}

}  // namespace
