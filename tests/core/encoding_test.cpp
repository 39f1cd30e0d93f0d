#include "core/Encoding.h"

#include <gtest/gtest.h>

#include "core/Catalogue.h"
#include "core/Errors.h"

namespace {

TEST(Encoding, CatalogueRoundTrips) {
  for (auto name : core::SubstanceCatalogue) {
    const std::string bytes = core::toCp1251(name);
    EXPECT_EQ(core::fromCp1251(bytes), name);
  }
}

TEST(Encoding, KnownBytes) {
  EXPECT_EQ(core::toCp1251("АЯая Ёё №"), "\xC0\xDF\xE0\xFF \xA8\xB8 \xB9");
  EXPECT_EQ(core::encodeLines({"a", "б"}), "a\r\n\xE1\r\n");
}

TEST(Encoding, UnrepresentableIsAnErrorNeverAQuestionMark) {
  EXPECT_THROW(core::toCp1251("日本"), core::EncodingError);
  EXPECT_THROW(core::toCp1251("\xFF"), core::EncodingError);
  EXPECT_THROW(core::fromCp1251("\x98"), core::EncodingError);
}

TEST(Encoding, AnAppendThatFailsKeepsWhatCameBeforeTheBadCharacter) {
  // Cut in the middle of a character, a character beyond the code page, a stray byte.
  for (const std::string_view bad : {"вг\xD0", "вг日", "вг\xFF"}) {
    std::string out = "<td>";
    EXPECT_THROW(core::appendCp1251(out, bad), core::EncodingError) << bad;
    EXPECT_EQ(out, "<td>\xE2\xE3") << bad;
  }
}

// Runs of ASCII are copied in pieces of eight bytes, and runs of the letters А to я apart
// from the other characters: every length around those pieces, with a letter before and
// after, a bad character just past such a run, and every letter of the alphabet.
TEST(Encoding, RunsOfAsciiAndOfLetters) {
  std::string alphabet;
  std::string bytes;
  for (char32_t cp = 0x0410; cp <= 0x044F; ++cp) {
    alphabet += static_cast<char>(0xC0 | (cp >> 6));
    alphabet += static_cast<char>(0x80 | (cp & 0x3F));
    bytes += static_cast<char>(0xC0 + (cp - 0x0410));
  }
  EXPECT_EQ(core::toCp1251(alphabet + "Ёё " + alphabet), bytes + "\xA8\xB8 " + bytes);
  EXPECT_THROW(core::toCp1251("яЀ"), core::EncodingError);  // U+0400: not in the code page
  for (std::size_t length = 0; length <= 17; ++length) {
    const std::string run(length, 'x');
    EXPECT_EQ(core::toCp1251("я" + run + "Ё" + run), "\xFF" + run + "\xA8" + run) << length;
    std::string out;
    EXPECT_THROW(core::appendCp1251(out, run + "\xFF" + run), core::EncodingError) << length;
    EXPECT_EQ(out, run) << length;
  }
}

TEST(Catalogue, NamesKeptAsStored) {
  EXPECT_EQ(core::SubstanceCatalogue[35], "Смесь углеводородов предельных C6-C1O");
  EXPECT_EQ(core::SubstanceCatalogue[81], "Отработанные  воздушные фильтра");
  EXPECT_EQ(core::SubstanceCatalogue[90], "Строительно-дорожные машины или с\\х техника");
  EXPECT_EQ(core::SubstanceCatalogue[28], core::SubstanceCatalogue[115]);
}

}  // namespace
