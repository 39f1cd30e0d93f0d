// The page header of a sheet: the enterprise and the title within the 255 characters a
// spreadsheet takes, "&" doubled so that it is printed, a long name cut with "…".
#include <gtest/gtest.h>

#include <string>

#include "sheet/PageSetup.h"

namespace {

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
  return n;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

struct HeaderCase {
  const char* name;
  std::string enterprise;
  std::string title;
  std::string header;  // empty: too long to write out, checked by its shape
};

class HeaderText : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderText, FitsAndPrintsAsTyped) {
  const HeaderCase& c = GetParam();
  const std::string header = sheet::headerText(c.enterprise, c.title);
  EXPECT_LE(characters(header), sheet::kMaxHeaderFooter);
  if (!c.header.empty()) {
    EXPECT_EQ(header, c.header);
    return;
  }
  // Cut: the name's part ends with "…", every "&" in it doubled, the title whole.
  const std::size_t right = header.rfind("&R");
  ASSERT_NE(right, std::string::npos);
  EXPECT_EQ(header.substr(right + 2), c.title);
  const std::string left = header.substr(2, right - 2);
  EXPECT_TRUE(left.ends_with("…")) << left;
  EXPECT_EQ(std::count(left.begin(), left.end(), '&') % 2, 0) << left;
  EXPECT_GE(characters(header), sheet::kMaxHeaderFooter - 1);  // a pair is never split
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderText,
    testing::Values(HeaderCase{"Plain", "ООО «Ромашка»", "Сводка", "&LООО «Ромашка»&RСводка"},
                    HeaderCase{"Ampersand", "Иванов & Ко", "Отходы", "&LИванов && Ко&RОтходы"},
                    HeaderCase{"NoName", "", "Отходы", "&RОтходы"},
                    HeaderCase{"LongName", repeated("Я", 300), "Расчет платы за размещение отходов",
                               ""},
                    HeaderCase{"LongNameOfAmpersands", repeated("&", 300), "Вода", ""},
                    HeaderCase{"LongNameOddCut", "Я" + repeated("&", 300), "Вода", ""}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

}  // namespace
