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

TEST(Catalogue, NamesKeptAsStored) {
  EXPECT_EQ(core::SubstanceCatalogue[35], "Смесь углеводородов предельных C6-C1O");
  EXPECT_EQ(core::SubstanceCatalogue[81], "Отработанные  воздушные фильтра");
  EXPECT_EQ(core::SubstanceCatalogue[90], "Строительно-дорожные машины или с\\х техника");
  EXPECT_EQ(core::SubstanceCatalogue[28], core::SubstanceCatalogue[115]);
}

}  // namespace
