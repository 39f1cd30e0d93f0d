#include "payment/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Errors.h"

namespace {

struct Fixed {
  double x;
  int width;
  int decimals;
  const char* text;
};

class FixedPoint : public ::testing::TestWithParam<Fixed> {};

TEST_P(FixedPoint, WritesTheCell) {
  const Fixed& c = GetParam();
  EXPECT_EQ(payment::fixedPoint(c.x, c.width, c.decimals), c.text) << c.x;
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FixedPoint,
    ::testing::Values(
        // a point, not a comma; blanks on the left up to the width
        Fixed{0.5, 19, 6, "           0.500000"}, Fixed{1234.5, 10, 2, "   1234.50"},
        Fixed{0, 10, 2, "      0.00"}, Fixed{5.2664590188e-06, 19, 11, "      0.00000526646"},
        // a longer text is not cut
        Fixed{123456789.125, 10, 2, "123456789.13"},
        // halves go up at the decimals, for either sign
        Fixed{0.125, 1, 2, "0.13"}, Fixed{-0.125, 1, 2, "-0.13"}, Fixed{0.005, 1, 2, "0.01"},
        Fixed{0.0049, 1, 2, "0.00"}, Fixed{9.995, 1, 2, "9.99"}, Fixed{99.5, 1, 0, "100."},
        // the stored double lies just below the half: its 18 digits are 12345.6749999999993
        Fixed{12345.675, 1, 2, "12345.67"},
        // a negative value keeps its sign when it rounds to zero
        Fixed{-0.001, 1, 2, "-0.00"},
        // 2^-12 steps: the 19th significant digit is an exact 5, a tie at the 18th digit
        // that goes to the even digit before the decimals are cut
        Fixed{1000000.000244140625, 1, 11, "1000000.00024414062"},
        Fixed{1000000.000732421875, 1, 11, "1000000.00073242188"},
        // digits beyond the 18th significant one are 0
        Fixed{1e20 + 65536, 1, 2, "100000000000000066000.00"},
        Fixed{0.1, 1, 20, "0.10000000000000000600"},
        // a carry into the first integer place, and one through the nines that gains a digit
        Fixed{0.6, 1, 0, "1."}, Fixed{999.9999999, 1, 6, "1000.000000"},
        // no significant digit reaches the decimals
        Fixed{0.04, 1, 1, "0.0"},
        // a negative zero has no sign; the smallest subnormals round to zero with theirs
        Fixed{-0.0, 1, 2, "0.00"},
        Fixed{std::numeric_limits<double>::denorm_min(), 1, 8, "0.00000000"},
        Fixed{-std::numeric_limits<double>::denorm_min(), 1, 8, "-0.00000000"},
        // the largest value written: 18 digits and the zeros up to the point
        Fixed{std::nextafter(1e36, 0.0), 1, 0, "999999999999999895000000000000000000."}));

TEST(FixedPoint, HugeMagnitudesAreTheOverflowError) {
  EXPECT_THROW(payment::fixedPoint(1e36, 19, 2), core::FloatError);
  EXPECT_THROW(payment::fixedPoint(-2e40, 19, 2), core::FloatError);
  EXPECT_NO_THROW(payment::fixedPoint(9.99e35, 19, 2));
}

struct Amount {
  double value;
  int decimals;
  const char* text;
  double rounded;
};

class FormatAmount : public ::testing::TestWithParam<Amount> {};

TEST_P(FormatAmount, GivesTheTextAndRoundsTheValue) {
  const Amount& c = GetParam();
  double value = c.value;
  const auto decimals = static_cast<std::uint8_t>(c.decimals);
  EXPECT_EQ(payment::FormatAmount(value, decimals), c.text);
  EXPECT_EQ(value, c.rounded);
  EXPECT_EQ(payment::roundedTo(c.value, decimals), c.rounded);  // the same without the text
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatAmount,
    ::testing::Values(Amount{1234.5678, 2, "1234,57", 1234.57}, Amount{0, 2, "0", 0},
                      Amount{0, 11, "0", 0}, Amount{0.001, 2, "0,00", 0},
                      Amount{-3.14159, 6, "-3,141590", -3.14159}, Amount{0.125, 2, "0,13", 0.13},
                      Amount{0.005, 2, "0,01", 0.01}, Amount{12345.675, 2, "12345,67", 12345.67},
                      Amount{-0.001, 2, "-0,00", 0},
                      Amount{218.88000000000002, 2, "218,88", 218.88},
                      Amount{768, 2, "768,00", 768}, Amount{99.5, 0, "100", 100},
                      Amount{-0.0, 2, "0", 0}, Amount{0.6, 0, "1", 1},
                      Amount{999.9999999, 6, "1000,000000", 1000}));

// The outputs' numbers (PDF, print, the structure of the fee, the comparison): the digits
// FormatAmount gives the pages, every decimal shown, a decimal comma, no grouping.
struct Written {
  const char* name;
  double x;
  std::uint8_t decimals;
  const char* text;
};

class NumberText : public ::testing::TestWithParam<Written> {};

TEST_P(NumberText, HasTheDigitsOfThePages) {
  const Written& c = GetParam();
  EXPECT_EQ(payment::numberText(c.x, c.decimals), c.text);
  if (c.x != 0) {
    double pages = c.x;
    EXPECT_EQ(payment::numberText(c.x, c.decimals), payment::FormatAmount(pages, c.decimals));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, NumberText,
    ::testing::Values(Written{"Zero", 0, 2, "0,00"}, Written{"MinusZero", -0.0, 2, "0,00"},
                      Written{"AHalfKopeckGoesUp", 0.005, 2, "0,01"},
                      Written{"BelowTheHalf", 0.0049, 2, "0,00"},
                      Written{"NegativeRoundedToZero", -0.001, 2, "-0,00"},
                      Written{"Large", 1234567890123.125, 2, "1234567890123,13"},
                      Written{"ThousandsNotGrouped", 1234.125, 2, "1234,13"},
                      Written{"FineAmount", 5.2664590188e-06, 11, "0,00000526646"},
                      Written{"NoDecimals", 99.5, 0, "100"}),
    [](const ::testing::TestParamInfo<Written>& info) { return std::string(info.param.name); });

TEST(SheetNumberFormat, GroupsMoneyAlone) {
  EXPECT_EQ(payment::sheetNumberFormat(2, true), "#,##0.00");
  EXPECT_EQ(payment::sheetNumberFormat(6, false), "0.000000");
  EXPECT_EQ(payment::sheetNumberFormat(0, false), "0");
}

}  // namespace
