// What ecofee-rates writes and reads beyond the records: the decimal comma, the catalogue
// with what the file rates, and the comment lines of the substances still to be rated.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/Catalogue.h"
#include "payment/RateText.h"

namespace {

using payment::RateRecord;

const std::string kHeader = std::string(payment::kRateTableHeader) + "\n";

TEST(RateTool, ARateTakesADecimalCommaAsTheEditsDo) {
  const std::vector<RateRecord> expected = {{0, 0, 35.5, 0.25}, {1, 0, 21, 1e-3}};
  EXPECT_EQ(payment::ratesFromText(kHeader + "0\tОксид азота\t0\t35,5\t0,25\t\n"
                                             "1\tОксид серы\t0\t21\t0.001\t\n"),
            expected);
}

std::vector<std::vector<std::string>> linesOf(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream words(line);
    for (std::string field; std::getline(words, field, '\t');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

TEST(RateTool, SubstancesListsTheCatalogueAndWhatTheFileRates) {
  const std::vector<RateRecord> records = {{0, 0, 35, 0}, {63, 6, 248.4, 248.4}, {96, 2, 1, 0}};
  const auto lines = linesOf(payment::substanceList(records));
  ASSERT_EQ(lines.size(), core::SUBSTANCE_COUNT);
  const std::map<core::SubstanceKind, std::string> kinds = {
      {core::SubstanceKind::AirPollutant, "воздух"}, {core::SubstanceKind::Waste, "отходы"},
      {core::SubstanceKind::Vehicle, "транспорт"},   {core::SubstanceKind::Fuel, "топливо"},
      {core::SubstanceKind::WaterPollutant, "вода"},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].size(), 4u) << i;
    EXPECT_EQ(lines[i][0], std::to_string(i));
    EXPECT_EQ(lines[i][1], kinds.at(core::kindOf(i))) << i;
    EXPECT_EQ(lines[i][2], core::SubstanceCatalogue[i]);
    EXPECT_EQ(lines[i][3], i == 0 || i == 63 || i == 96 ? "да" : "нет") << i;
  }
}

// The comment lines: each unrated air and water substance under its category, and a
// table with them builds the same records; a comment with its "# " removed and its rates
// filled in becomes a record.
TEST(RateTool, UnratedSubstancesRoundTripAsCommentLines) {
  const std::vector<RateRecord> records = {{0, 0, 35, 0}, {63, 6, 248.4, 248.4}};
  const std::string comments = payment::unratedLines(records);
  std::size_t expected = 0;
  for (std::size_t i = 1; i < core::SUBSTANCE_COUNT; ++i) {
    const core::SubstanceKind kind = core::kindOf(i);
    if (kind == core::SubstanceKind::AirPollutant || kind == core::SubstanceKind::WaterPollutant) {
      ++expected;
    }
  }
  const auto lines = linesOf(comments);
  ASSERT_EQ(lines.size(), expected);
  EXPECT_EQ(lines.front(), (std::vector<std::string>{"# 1", "Оксид серы", "0", "", ""}));
  for (const auto& line : lines) {
    const std::size_t index = std::stoul(line[0].substr(2));
    EXPECT_EQ(line[2], core::kindOf(index) == core::SubstanceKind::WaterPollutant ? "1" : "0");
  }
  const std::string table = payment::ratesToText(records) + comments;
  EXPECT_EQ(payment::ratesFromText(table), records);
  // The first comment taken up: "# 1\tОксид серы\t0\t\t\t" -> a rated line.
  std::string filled = table;
  const std::string first = "# 1\tОксид серы\t0\t\t\t\n";
  ASSERT_NE(filled.find(first), std::string::npos);
  filled.replace(filled.find(first), first.size(), "1\tОксид серы\t0\t21,5\t0\t\n");
  const std::vector<RateRecord> more = payment::ratesFromText(filled);
  ASSERT_EQ(more.size(), 3u);
  EXPECT_EQ(more[2], (RateRecord{1, 0, 21.5, 0}));
  EXPECT_EQ(linesOf(payment::unratedLines(more)).size(), expected - 1);
}

}  // namespace
