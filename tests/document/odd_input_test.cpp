// Input at the edges of what a document holds: every kind of ill-formed UTF-8, text that
// is not UTF-8 typed into the runner, an occurrence of a row that does not stand, the
// file line of a recovery journal with any path, and the system's errors in Russian.
#include <gtest/gtest.h>

#include <cerrno>

#include "DocumentFixture.h"
#include "core/SystemErrors.h"
#include "document/Recovery.h"
#include "document/Replay.h"
#include "document/Texts.h"

namespace {

using document_test::DocumentFolder;
using document_test::Runner;

// The bytes come from string literals, so a zero byte cannot be among them: the string would end
// there.
struct Utf8Case {
  const char* name;
  std::string bytes;
  bool wellFormed;
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, IsCheckedByEveryByteSequence) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(document::isUtf8(c.bytes), c.wellFormed);
  const std::string document = "# ecofee document 1\nselect Form1.ListBox1 \"" + c.bytes + "\"\n";
  if (c.wellFormed) {
    // Reading only parses the lines and does not carry them out. That is why a list item such as
    // abc, which no list needs to have, passes here.
    EXPECT_NO_THROW(document::readDocument(document));
  } else {
    try {
      document::readDocument(document);
      // Reached only if the reader let the bytes through. Without it the test would pass although
      // nothing was thrown.
      ADD_FAILURE() << "read";
    } catch (const document::LineError& error) {
      EXPECT_EQ(error.line(), 2);
      EXPECT_EQ(error.what(), document::texts::NotUtf8);
    }
  }
}

// The cases stand on both sides of the borders. U+10FFFF is accepted and the next value refused;
// the code points next to the surrogates are accepted, the first and last surrogate refused.
// Overlong forms are refused for lengths of two, three and four. ContinuationMissing is written as
// two literals because a letter a right after \xD0 would be read as one more hex digit of the
// escape.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    testing::Values(Utf8Case{"Ascii", "abc", true}, Utf8Case{"TwoBytes", "\xD0\x96", true},
                    Utf8Case{"ThreeBytes", "\xE2\x80\xA6", true},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true},
                    Utf8Case{"LastCodePoint", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", true},
                    Utf8Case{"FirstAfterSurrogates", "\xEE\x80\x80", true},
                    Utf8Case{"LoneContinuation", "\x80", false},
                    Utf8Case{"OverlongTwo", "\xC0\xAF", false},
                    Utf8Case{"OverlongTwoC1", "\xC1\xBF", false},
                    Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                    Utf8Case{"OverlongFour", "\xF0\x80\x80\xAF", false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"LastSurrogate", "\xED\xBF\xBF", false},
                    Utf8Case{"PastU10FFFF", "\xF4\x90\x80\x80", false},
                    Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false},
                    Utf8Case{"LeadFF", "\xFF", false}, Utf8Case{"CutTwo", "a\xD0", false},
                    Utf8Case{"CutThree", "\xE2\x80", false},
                    Utf8Case{"CutFour", "\xF0\x9F\x98", false},
                    Utf8Case{"ContinuationMissing",
                             "\xD0"
                             "a",
                             false},
                    Utf8Case{"Windows1251", "\xCE\xF2\xEE\xEF\xEB\xE5\xED\xE8\xE5", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Text that is not UTF-8 is refused when it is typed, not after it was saved.
TEST(OddInput, TheRunnerRefusesTypedTextThatIsNotUtf8) {
  DocumentFolder folder;
  Runner r(folder);
  try {
    r.run(document_test::kBoiler + "type Edit2 \"\xC0\"\n");
    ADD_FAILURE() << "typed";
  } catch (const document::LineError& error) {
    EXPECT_EQ(error.line(), 5);
    EXPECT_EQ(error.what(), document::texts::NotUtf8);
  }
  // The lines before the bad one were good, yet none of them left an entry: the whole text is
  // checked before its first line is carried out.
  EXPECT_TRUE(r.session().journal().entries().empty()) << "refused before anything ran";
}

// A row asked for by an occurrence past those that stand names the occurrence, since the
// name itself is there.
TEST(OddInput, AnOccurrenceThatDoesNotStandIsNamedAsSuch) {
  DocumentFolder folder;
  Runner r(folder);
  r.run(document_test::kCalculated + document_test::kAirTab);
  try {
    // The name is in the grid once, so an occurrence this large cannot be found. The message gives
    // the number of rows with that name, and the one asked for.
    r.run("cell Form4.StringGrid1 1 \"Диоксид серы\" #2147483647 7\n");
    ADD_FAILURE() << "put";
  } catch (const script::ScriptError& error) {
    EXPECT_EQ(std::string(error.what()),
              "в Form4.StringGrid1 строк Диоксид серы: 1, нет строки #2147483647");
  }
  // Opened, it is a limit left out by that occurrence.
  const std::filesystem::path file = folder.path() / "occurrence.ecofee";
  // The runner would refuse to record such an occurrence, so a document with it is made in two
  // stages: a valid limit is saved, then the occurrence is put into the file's text.
  r.run("cell Form4.StringGrid1 1 \"Диоксид серы\" 7\n");
  ASSERT_TRUE(r.session().saveAs(file).ok);
  std::string text = document_test::readBytes(file);
  const std::string limit = "\"Диоксид серы\" 7";
  // The replacement needs the position found here. The test stops and shows the document if the
  // limit was written in another form.
  ASSERT_NE(text.find(limit), std::string::npos) << text;
  text.replace(text.find(limit), limit.size(), "\"Диоксид серы\" #2147483647 7");
  document_test::writeBytes(file, text);
  Runner opened(folder);
  // Unlike the runner, opening does not stop at this line. It leaves the limit out and tells of it
  // in the message, with the name, the occurrence and the reason.
  EXPECT_EQ(opened.session().open(file).message,
            document::texts::SkippedLimits("Диоксид серы #2147483647: нет строки #2147483647"));
}

struct FileLineCase {
  const char* name;
  std::string path;
  // Compared byte for byte with what fileLine() writes, and then used as the input for reading, so
  // both directions are held to the same text.
  std::string line;  // as the journal writes it
};

class FileLines : public testing::TestWithParam<FileLineCase> {};

TEST_P(FileLines, ReadBackAsWritten) {
  const FileLineCase& c = GetParam();
  // The two numbers of the stamp are the same in all cases and end each expected line; only the
  // path varies.
  const document::JournalFile file{c.path, {1700000000123456789, 412}};
  EXPECT_EQ(document::fileLine(file), c.line);
  const auto back = document::readFileLine(c.line);
  // Must stop the test on failure, since the lines below dereference the result.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->path, file.path);
  EXPECT_EQ(back->stamp, file.stamp);
  // The line never makes the journal unreadable.
  std::string journal = "# ecofee document 1\n" + c.line + "\nselect Form1.ListBox1 #0\n";
  // Checked while the file line is still in the journal, because takeFileLine() below removes it
  // from the string it is given.
  EXPECT_NO_THROW(document::readDocument(journal));
  EXPECT_EQ(document::takeFileLine(journal)->path, file.path);
  // Only the file line and its line feed are gone. The format line stays first, where the reader
  // expects it.
  EXPECT_EQ(journal, "# ecofee document 1\nselect Form1.ListBox1 #0\n");
}

// Well-formed UTF-8 such as Cyrillic stays readable in the line, while a byte that is not part of
// a valid sequence becomes an escape like \xCE. This way the line is always UTF-8, and the path
// still comes back byte for byte. A line feed has to be escaped as well, since the path must fit
// on one line.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileLines,
    testing::Values(
        FileLineCase{"Plain", "/home/эколог/Зотрил.ecofee",
                     "# file \"/home/эколог/Зотрил.ecofee\" 1700000000123456789 412"},
        FileLineCase{"NotUtf8", "/home/\xCE\xF2\xEE\xEF.ecofee",
                     "# file \"/home/\\xCE\\xF2\\xEE\\xEF.ecofee\" 1700000000123456789 412"},
        FileLineCase{"ANewline", "/a\nb.ecofee",
                     "# file \"/a\\nb.ecofee\" 1700000000123456789 412"},
        FileLineCase{"QuotesAndBackslashes", "/a \"b\"\\c.ecofee",
                     "# file \"/a \\\"b\\\"\\\\c.ecofee\" 1700000000123456789 412"},
        FileLineCase{"ACutSequence", "/a\xD0", "# file \"/a\\xD0\" 1700000000123456789 412"}),
    [](const auto& info) { return std::string(info.param.name); });

// In order: one number too few, a word in place of a number, an unclosed quote, an unknown escape,
// a hex escape with one digit, an empty path, one number too many, and a mark of another kind. For
// each the reader returns nothing and does not throw.
TEST(FileLines, ABrokenOneIsNoFileLine) {
  for (const char* line :
       {"# file \"/a\" 1", "# file \"/a\" x 2", "# file \"/a 1 2", "# file \"/a\\q\" 1 2",
        "# file \"/a\\x4\" 1 2", "# file \"\" 1 2", "# file \"/a\" 1 2 3", "# saved"}) {
    EXPECT_FALSE(document::readFileLine(line)) << line;
  }
}

struct ErrorCase {
  int code;
  const char* text;
};

class SystemErrors : public testing::TestWithParam<ErrorCase> {};

// The texts are the program's own and not those of strerror, whose language depends on the locale.
TEST_P(SystemErrors, AreToldInRussian) {
  EXPECT_EQ(core::systemReason(GetParam().code), GetParam().text);
}

// EPROTO stands for the codes without a text of their own: they get a general message with the
// number, which is 71 on Linux. The test names are made from the codes, so a code may appear only
// once in the list.
INSTANTIATE_TEST_SUITE_P(
    Codes, SystemErrors,
    testing::Values(ErrorCase{ENOSPC, "на диске нет места"}, ErrorCase{EFBIG, "файл слишком велик"},
                    ErrorCase{EACCES, "нет доступа"}, ErrorCase{EPERM, "операция не разрешена"},
                    ErrorCase{EROFS, "диск только для чтения"}, ErrorCase{ENOENT, "файл не найден"},
                    ErrorCase{ENOTDIR, "нет такой папки"},
                    ErrorCase{EISDIR, "это папка, а не файл"},
                    ErrorCase{ENAMETOOLONG, "слишком длинное имя файла"},
                    ErrorCase{EEXIST, "файл уже существует"}, ErrorCase{EIO, "ошибка ввода-вывода"},
                    ErrorCase{EDQUOT, "превышена квота диска"},
                    ErrorCase{EMFILE, "открыто слишком много файлов"},
                    ErrorCase{ELOOP, "слишком много символических ссылок"},
                    ErrorCase{EXDEV, "файл на другом диске"}, ErrorCase{EBUSY, "файл занят"},
                    ErrorCase{ETXTBSY, "файл занят: он выполняется"},
                    ErrorCase{EPROTO, "ошибка системы (71)"}),
    [](const auto& info) { return "Errno" + std::to_string(info.param.code); });

}  // namespace
