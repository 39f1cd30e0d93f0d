// The name a save dialog proposes from the enterprise's details: one that every file
// system of the desktop takes, and that tells the enterprise and its year.
#include <gtest/gtest.h>

#include "document/FileName.h"

namespace {

struct NameCase {
  const char* name;
  std::string enterprise;
  std::string year;
  std::string proposed;  // for the suffix "pdf"
};

class ProposedName : public testing::TestWithParam<NameCase> {};

TEST_P(ProposedName, FromTheDetails) {
  const payment::EnterpriseDetails details{.name = GetParam().enterprise, .year = GetParam().year};
  EXPECT_EQ(document::proposedFileName(details, "pdf"), GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Details, ProposedName,
    testing::Values(NameCase{"NameAndYear", "ООО «Ромашка»", "2026", "ООО «Ромашка» 2026.pdf"},
                    NameCase{"NoYear", "ООО «Ромашка»", "", "ООО «Ромашка».pdf"},
                    NameCase{"Slashes", "Цех 1/2 \\ склад", "", "Цех 1_2 _ склад.pdf"},
                    NameCase{"WindowsForbidden", "a:b*c?d\"e<f>g|h", "", "a_b_c_d_e_f_g_h.pdf"},
                    NameCase{"ControlCharacters",
                             "a\tb\nc\x7f"
                             "d\xc2\x85"
                             "e",
                             "", "a_b_c_d_e.pdf"},
                    NameCase{"LeadingDotsTrailingBlanksAndDots", "..скрытый .. ", "",
                             "скрытый.pdf"},
                    NameCase{"NothingLeft", "", "", "Новое предприятие.pdf"},
                    NameCase{"OnlyDots", "..", "2025", "Новое предприятие 2025.pdf"},
                    NameCase{"OneDot", ".", "", "Новое предприятие.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// A long name is cut between characters, never inside one, so that the name with its
// year and suffix fits the 255 bytes of a file name.
TEST(ProposedName, ALongNameIsCutOnACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 200; ++i) name += "ж";  // two bytes each
  const std::string proposed = document::proposedFileName({.name = name, .year = "2026"}, "xlsx");
  EXPECT_LE(proposed.size(), 255U);
  EXPECT_TRUE(proposed.ends_with("ж 2026.xlsx")) << proposed;
  // 255 - " 2026.xlsx" = 245 bytes: 122 whole characters.
  EXPECT_EQ(proposed.size(), 122 * 2 + std::string(" 2026.xlsx").size());
}

}  // namespace
