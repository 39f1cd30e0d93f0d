// The enterprise's details: the dialog's checks, "OK" as one step of the document in
// `type` lines, "Отмена" as nothing, and the lines read back by undo, save and open.
#include "payment/Details.h"

#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "document/ReportRun.h"
#include "document/Texts.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;
using Strings = std::vector<std::string>;

// `fault` is the caption of the field at fault, or empty when both values are accepted.
struct FaultCase {
  const char* inn;
  const char* year;
  const char* fault;
};

// Both ends of the year range are tried with their neighbours outside it, and ИНН with 9 and 11
// digits around the accepted 10. Blanks are not trimmed: one before the ИНН or after the year is a
// fault. Empty values pass, as either field may be left out.
TEST(Details, AcceptOnlyAnInnOf10Or12DigitsAndAYearFrom1990To2100) {
  for (const FaultCase& c : {
           FaultCase{"", "", ""},
           FaultCase{"7701234567", "1990", ""},
           FaultCase{"770123456789", "2100", ""},
           FaultCase{"770123456", "2026", "ИНН"},
           FaultCase{"77012345678", "2026", "ИНН"},
           FaultCase{"77012345б7", "2026", "ИНН"},
           FaultCase{" 7701234567", "2026", "ИНН"},
           FaultCase{"7701234567", "1989", "Отчетный год"},
           FaultCase{"7701234567", "2101", "Отчетный год"},
           FaultCase{"7701234567", "2026 ", "Отчетный год"},
           FaultCase{"", "двадцать", "Отчетный год"},
       }) {
    // The fields not named here stay empty, so a fault can come from the ИНН or the year alone.
    EXPECT_EQ(payment::faultOf({.inn = c.inn, .year = c.year}), c.fault) << c.inn << " " << c.year;
  }
}

// Each text field by the rule of "OK": no control character, at most 300 characters in
// the name and the address and 100 in the others (characters, not bytes), ИНН and the
// year by their own rules.
struct FieldCase {
  const char* name;
  const char* field;  // its control in the dialog
  // A std::string and not a C string, since one case has a NUL inside, where a C string would end.
  std::string text;
  std::string box;  // empty: taken
};

// gtest finds this by the argument's type and prints the case's name on a failure; otherwise it
// would dump the bytes of the object.
void PrintTo(const FieldCase& c, std::ostream* out) {
  *out << c.name;
}

class DetailsField : public testing::TestWithParam<FieldCase> {};

TEST_P(DetailsField, IsHeldToTheRuleOfOk) {
  const FieldCase& c = GetParam();
  // One object stands for both the message and the dialog services of the application; the rule is
  // asked directly, so no window has to be opened.
  document::Silence silence;
  ui::Application app(silence, silence);
  payment::TDetails details(app);
  const ui::Control* field = details.form.find(c.field);
  // Checked before the dereference below: a misspelled control name fails the case here and does
  // not crash it.
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(details.refusal(*field, c.text), c.box);
}

// The whole text of the box, where \r parts its lines; shared by the cases with a control
// character.
const std::string kControl =
    "Неверное поле «Наименование»:\rв тексте не может быть управляющих символов.";

// Limits are tried at the last accepted length and one above it, as 100 and 101 for the author.
// The NUL case gives its length, 9, by hand: three letters of two bytes, the NUL, and one more
// letter of two bytes. The C1 case is U+0085, two bytes in UTF-8, neither of which is a control
// character of ASCII.
INSTANTIATE_TEST_SUITE_P(
    Fields, DetailsField,
    testing::Values(FieldCase{"NameOf300Letters", "Edit1", std::string(300, 'x'), ""},
                    FieldCase{"NameOf300CyrillicLetters", "Edit1",
                              [] {
                                // The letter takes two bytes in UTF-8, so the fill constructor
                                // with a single char cannot make this text. Its 300 characters are
                                // 600 bytes, which a limit counted in bytes would refuse.
                                std::string s;
                                for (int i = 0; i < 300; ++i) s += "я";
                                return s;
                              }(),
                              ""},
                    FieldCase{"NameOf301", "Edit1", std::string(301, 'x'),
                              "Неверное поле «Наименование»:\rне более 300 знаков."},
                    FieldCase{"AddressOf301", "Edit3", std::string(301, 'x'),
                              "Неверное поле «Адрес»:\rне более 300 знаков."},
                    FieldCase{"AuthorOf100", "Edit5", std::string(100, 'x'), ""},
                    FieldCase{"AuthorOf101", "Edit5", std::string(101, 'x'),
                              "Неверное поле «Расчет выполнил»:\rне более 100 знаков."},
                    FieldCase{"NameWithANul", "Edit1", std::string("ООО\0Р", 9), kControl},
                    FieldCase{"NameWithATab", "Edit1", "ООО\tР", kControl},
                    FieldCase{"NameWithDel", "Edit1", "ООО\x7FР", kControl},
                    FieldCase{"NameWithANextLineOfC1", "Edit1", "ООО\xC2\x85Р", kControl},
                    FieldCase{"InnOfLetters", "Edit2", "abc12",
                              "Неверное поле «ИНН»:\rИНН состоит из 10 или 12 цифр или не указан."},
                    FieldCase{"InnOf500Digits", "Edit2", std::string(500, '7'),
                              "Неверное поле «ИНН»:\rИНН состоит из 10 или 12 цифр или не указан."},
                    FieldCase{"YearOf99999", "Edit4", "99999",
                              "Неверное поле «Отчетный год»:\rгод от 1990 до 2100 или не указан."}),
    [](const auto& info) { return std::string(info.param.name); });

// A program journaled as the desktop's, whose dialog does what the test says.
class DetailsDialog : public testing::Test, ui::MessageService, ui::DialogService {
 protected:
  // Members are built in the order of their declaration: the folder with its data files, the
  // program in it, then the journal. The comma expression starts the program before the journal
  // receives it. The fixture passes itself as both services, so boxes and modal windows come back
  // to the overrides below.
  DetailsDialog()
      : program(folder.programFile(), *this, *this), journal((program.start(), program)) {}

  void showMessage(const std::string& text, const std::string& /*where*/) override {
    boxes.push_back(text);
  }
  // Stands in for the modal loop: the test's steps run while the dialog is open, and returning
  // ends it. `user` must be set before Open(), as calling an empty std::function throws.
  void runModal(ui::Form&) override { user(); }

  // Goes through the application as a user's action and not straight to the control, so a refused
  // action fails the test. A failed ASSERT leaves this helper, not the test that called it.
  void type(ui::Edit& edit, const std::string& text) {
    ASSERT_TRUE(program.app.perform({.kind = ui::ActionKind::Type, .target = &edit, .text = text})
                    .accepted);
  }
  void click(ui::Button& button) {
    ASSERT_TRUE(program.app.perform({.kind = ui::ActionKind::Click, .target = &button}).accepted);
  }
  // The journal as text, with " +" after an entry whose step flag is set; that entry closes a
  // step, so the marks show how the lines are grouped.
  Strings lines() const {
    Strings out;
    for (const document::Entry& e : journal.entries())
      out.push_back(e.line() + (e.step ? " +" : ""));
    return out;
  }

  DocumentFolder folder;
  app::Program program;
  document::Journal journal;
  // What the user does while the dialog is open; set anew for each opening.
  std::function<void()> user;
  Strings boxes;
};

TEST_F(DetailsDialog, OkJournalsEveryFieldAsOneStep) {
  payment::TDetails& d = program.details;
  // The address and the author are left untouched on purpose, to see that "OK" journals them too,
  // as empty texts.
  user = [&] {
    type(d.Edit1, "ООО «Ромашка»");
    type(d.Edit2, "7701234567");
    type(d.Edit4, "2026");
    ASSERT_TRUE(
        program.app.perform({.kind = ui::ActionKind::Pick, .target = &d.ComboBox1, .index = 2})
            .accepted);
    click(d.OKBtn);
  };
  EXPECT_TRUE(d.Open());
  EXPECT_FALSE(d.form.shown());
  // The lines follow the order of the dialog's fields, and the one mark on the last of the six
  // makes them a single step. Texts with blanks and empty ones are quoted, plain digits are not.
  EXPECT_EQ(lines(),
            (Strings{"type Details.Edit1 \"ООО «Ромашка»\"", "type Details.Edit2 7701234567",
                     "type Details.Edit3 \"\"", "type Details.Edit4 2026",
                     "select Details.ComboBox1 \"II квартал\"", "type Details.Edit5 \"\" +"}));
  // The last step starts at the first entry, so one undo would cover all six lines.
  EXPECT_EQ(journal.lastStepLines().begin, 0U);
  EXPECT_EQ(d.details().period, "II квартал");
}

// Both ways out run in the same program, so a name left over from the first pass would show up in
// the second.
TEST_F(DetailsDialog, CancelAndTheCloseBoxJournalNothingAndPutTheFieldsBack) {
  payment::TDetails& d = program.details;
  for (const bool closeBox : {false, true}) {
    user = [&] {
      type(d.Edit1, "ООО «Ромашка»");
      if (closeBox) {
        // A close is aimed at a form, not at a control, hence `.form` in place of `.target`.
        ASSERT_TRUE(program.app.perform({.kind = ui::ActionKind::Close, .form = &d.form}).accepted);
      } else {
        click(d.CancelBtn);
      }
    };
    EXPECT_FALSE(d.Open());
    EXPECT_EQ(d.Edit1.text(), "");
    // Typing in the open dialog is not journaled by itself; the lines come with "OK".
    EXPECT_EQ(lines(), Strings{});
  }
}

TEST_F(DetailsDialog, OkRefusesABadFieldWithABoxNamingIt) {
  payment::TDetails& d = program.details;
  // Holds a reference to a control of the program's dialog, so each case can name its field
  // directly.
  struct Bad {
    ui::Edit& field;
    std::string text;
    std::string named;  // in the box
  };
  for (const Bad& bad : {Bad{d.Edit2, "12345", "«ИНН»"}, Bad{d.Edit4, "1812", "«Отчетный год»"},
                         Bad{d.Edit3, std::string(301, 'x'), "«Адрес»:\rне более 300 знаков."},
                         Bad{d.Edit5, "Иванов\nПетров", "«Расчет выполнил»:\rв тексте не может"}}) {
    // Boxes pile up over the cases; cleared here, the count of one below speaks for this case
    // alone.
    boxes.clear();
    user = [&] {
      type(bad.field, bad.text);
      click(d.OKBtn);
      // A refused "OK" leaves the dialog open with the user still in it, so it takes "Отмена" to
      // leave, and that also puts the bad text back before the next case.
      EXPECT_TRUE(d.form.shown());
      click(d.CancelBtn);
    };
    EXPECT_FALSE(d.Open());
    ASSERT_EQ(boxes.size(), 1U);
    // A part of the text is enough here: which field is named, and for two of the cases the start
    // of the rule it breaks.
    EXPECT_NE(boxes[0].find(bad.named), std::string::npos) << boxes[0];
    EXPECT_EQ(lines(), Strings{});
  }
}

// The lines of a closed dialog, as a document holds them: the details come back on
// open, and one undo takes back all the fields of the last "OK".
TEST(DetailsDocument, ComeBackOnOpenAndGoWithOneUndo) {
  DocumentFolder folder;
  // Two full steps of six lines each, as "OK" writes them. They differ in the address, empty and
  // then Тверь, and in the year, 2025 and then 2026; the undo below is judged by these two.
  const std::string first =
      "type Details.Edit1 \"ООО «Ромашка»\"\ntype Details.Edit2 7701234567\n"
      "type Details.Edit3 \"\"\ntype Details.Edit4 2025\nselect Details.ComboBox1 год\n"
      "type Details.Edit5 Иванов\n";
  const std::string second =
      "type Details.Edit1 \"ООО «Ромашка»\"\ntype Details.Edit2 7701234567\n"
      "type Details.Edit3 \"г. Тверь\"\ntype Details.Edit4 2026\nselect Details.ComboBox1 год\n"
      "type Details.Edit5 Иванов\n";
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    // In a block of its own, so this program is gone before another one opens the file and the
    // details can come from the file alone.
    Runner made(folder);
    // The lines are run without opening the dialog, the way a document replays them.
    made.run(first + second);
    EXPECT_TRUE(made.session().changed());
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  Runner opened(folder);
  const document::Session::Result r = opened.session().open(file);
  ASSERT_TRUE(r.ok) << r.message << "\n" << document_test::readBytes(file);
  EXPECT_EQ(opened.session().program().details.details().address, "г. Тверь");
  ASSERT_TRUE(opened.session().undo().ok);
  // A copy of the details after the undo. The address and the year are those of the first step,
  // and the author, equal in both, is still there: the second step went as a whole and the first
  // stayed.
  const payment::EnterpriseDetails back = opened.session().program().details.details();
  EXPECT_EQ(back.address, "");
  EXPECT_EQ(back.year, "2025");
  EXPECT_EQ(back.author, "Иванов");
}

}  // namespace

namespace {

// Details typed after the last "Расчет платы" count for the outputs without making the
// run compute the document anew: the limits stand as the user had them.
TEST(DetailsDocument, TypedAfterThePaymentAreReplayedAfterTheRewind) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    // The order matters: the payment is calculated, a limit is typed into the grid, BitBtn1 is
    // clicked with its dialog answered on the line before, and the details come last.
    made.run(document_test::kCalculated + document_test::kAirTab +
             "cell Form4.StringGrid1 1 0 1\ndialog ok .\nclick Form4.BitBtn1\n"
             "type Details.Edit1 \"ООО «Ромашка»\"\ntype Details.Edit2 7701234567\n"
             "type Details.Edit3 \"\"\ntype Details.Edit4 2026\nselect Details.ComboBox1 год\n"
             "type Details.Edit5 Иванов\n"
             // renamed by a second "OK": the later name is the one that stands
             "type Details.Edit1 \"ООО «Лютик»\"\n");
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::ostringstream notes;
  document::ReportRun run(folder.programFile(), notes);
  ASSERT_TRUE(run.compute(file));
  // Compared as a whole, so any further note, such as one of a refused line, would fail the test.
  EXPECT_EQ(notes.str(), file.string() + document_test::kBoilerUnrated);
  EXPECT_EQ(run.program().details.details().name, "ООО «Лютик»");
  // The payment window is still the active one and its grid holds the 1 typed by the user, though
  // the details lines after it were replayed.
  EXPECT_EQ(run.program().app.activeForm(), &run.program().form4.form);
  EXPECT_EQ(run.program().form4.StringGrid1.cell(1, 0), "1");
}

// A document mended by hand: each details line that breaks the rule of "OK" is refused
// as any refused line and left out; the other fields of the same step stand. The report
// run's details after the payment mark alike.
const std::string kStep =
    "type Details.Edit1 \"ООО «Ромашка»\"\ntype Details.Edit2 abc12\n"
    "type Details.Edit3 \"г. Тверь\"\ntype Details.Edit4 99999\nselect Details.ComboBox1 год\n"
    "type Details.Edit5 \"Иванов\\tП.\"\n";

// The fields left after kStep: three keep their values, and the ИНН, the year and the author are
// empty because their lines were refused. Shared by the two ways of reading the step, so both are
// held to the same result.
void expectTheGoodFieldsStand(const payment::EnterpriseDetails& d) {
  EXPECT_EQ(d.name, "ООО «Ромашка»");
  EXPECT_EQ(d.inn, "");
  EXPECT_EQ(d.address, "г. Тверь");
  EXPECT_EQ(d.year, "");
  EXPECT_EQ(d.period, "год");
  EXPECT_EQ(d.author, "");
}

TEST(DetailsDocument, ALineThatBreaksTheRuleIsRefusedAndLeftOut) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  document_test::writeBytes(file, "# ecofee document 1\n" + kStep);
  Runner r(folder);
  const document::Session::Result opened = r.session().open(file);
  // Refused lines do not make the opening fail: the result is ok and its message lists them.
  ASSERT_TRUE(opened.ok) << opened.message;
  EXPECT_EQ(opened.message,
            document::texts::RefusedOnOpen +
                "\nстрока 3: Неверное поле «ИНН»:\rИНН состоит из 10 или 12 цифр или не указан."
                "\nстрока 5: Неверное поле «Отчетный год»:\rгод от 1990 до 2100 или не указан."
                "\nстрока 7: Неверное поле «Расчет выполнил»:\rв тексте не может быть "
                "управляющих символов.");
  expectTheGoodFieldsStand(r.session().program().details.details());
}

TEST(DetailsDocument, AfterThePaymentMarkTheReportRunRefusesThemAndExits3) {
  DocumentFolder folder;
  const std::filesystem::path file = folder.path() / "enterprise.ecofee";
  {
    Runner made(folder);
    made.run(document_test::kCalculated + "dialog ok .\nclick Form4.BitBtn1\n");
    ASSERT_TRUE(made.session().saveAs(file).ok);
  }
  std::string text = document_test::readBytes(file);
  // The details go in ahead of the last "# saved" mark, behind the lines of the payment. If the
  // mark were missing, insert would throw on the position rfind returns.
  text.insert(text.rfind("# saved"), kStep);
  document_test::writeBytes(file, text);
  std::ostringstream notes;
  document::ReportRun run(folder.programFile(), notes);
  // Computing succeeds in spite of the refused lines; they show in the status that finish() gives
  // and in the notes.
  ASSERT_TRUE(run.compute(file)) << notes.str();
  expectTheGoodFieldsStand(run.program().details.details());
  EXPECT_EQ(run.finish(), document::RunStatus::Refused);
  // Taken after finish(), so that whatever it adds to the notes is looked through as well.
  const std::string told = notes.str();
  EXPECT_NE(told.find(file.string() + ":"), std::string::npos) << told;
  EXPECT_NE(told.find("Неверное поле «ИНН»"), std::string::npos) << told;
  EXPECT_NE(told.find("Неверное поле «Расчет выполнил»"), std::string::npos) << told;
}

}  // namespace
