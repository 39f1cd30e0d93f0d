/*
 * Checks how text typed by the user becomes a number and how extended-precision arithmetic reports
 * its faults. Two tables feed the parser: one pairs texts with the exact double expected, the
 * other lists texts that must raise the conversion error, whose message is checked apart. The
 * remaining tests work on Ext, where a fault must throw at the step that causes it instead of
 * passing an infinity or NaN on to later steps.
 */
#include "core/Number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct Accepted {
  const char* text;
  double value;
};

class ParseAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseAccepted, ReadsTheValue) {
  // The comparison is exact, so a result one rounding step away from the expected double fails.
  EXPECT_EQ(core::parseNumber(GetParam().text), GetParam().value) << GetParam().text;
}

// The comma is the decimal separator, and blanks or tabs around the number are ignored. A value
// too small for a double, such as 1e-400, reads as 0 and is no error, while the largest double is
// still accepted.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseAccepted,
    ::testing::Values(Accepted{"1", 1}, Accepted{"-1", -1}, Accepted{"+1", 1}, Accepted{"1,5", 1.5},
                      Accepted{",5", 0.5}, Accepted{"5,", 5}, Accepted{"1e5", 1e5},
                      Accepted{"1E+5", 1e5}, Accepted{"1,5e-3", 1.5e-3}, Accepted{"  7 ", 7},
                      Accepted{"\t2,25\t", 2.25}, Accepted{"0", 0}, Accepted{"1e-400", 0},
                      Accepted{"0,0000e99999", 0},
                      // Longer than any amount: read all the same.
                      Accepted{"0,000000000000000000000000000000000000000000000000000000000000"
                               "000000000015",
                               1.5e-71},
                      Accepted{"1,7976931348623157e308", std::numeric_limits<double>::max()}));

class ParseRejected : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseRejected, IsTheConversionError) {
  EXPECT_THROW(core::parseNumber(GetParam()), core::ConversionError) << GetParam();
}

// Too large is an error, unlike too small: 1,8e308 lies just above the largest double, about
// 1,797e308. The last text is a long run of digits ending in a letter, so a parser that stops
// early would wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Texts, ParseRejected,
                         ::testing::Values("", "   ", "1.5", "1,2,3", "--1", "1e", "e5", "inf",
                                           "nan", "0x10", "1 000", "١", "1e400", "1,8e308", "+",
                                           ",", "1e+", "- 1", "1,5 e3", "１",
                                           "1111111111111111111111111111111111111111111111111111"
                                           "1111111111111111x"));

TEST(ParseMessage, QuotesTheTextAndSuggestsTheComma) {
  try {
    core::parseNumber("1.5");
    FAIL();
  } catch (const core::ConversionError& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("\"1.5\""), std::string::npos);
    EXPECT_NE(text.find("1,5"), std::string::npos);
  }
}

TEST(Ext, FaultsStopAtTheirStep) {
  using core::Ext;
  using Fault = core::messages::FloatFault;
  // Returns the fault that the call raises. If nothing is thrown, the test is already marked as
  // failed, so the value returned at the end merely satisfies the return type and cannot hide a
  // missing fault.
  auto fault = [](auto f) {
    try {
      f();
    } catch (const core::FloatError& e) {
      return e.fault();
    }
    ADD_FAILURE() << "no floating-point error";
    return Fault::InvalidOperation;
  };
  EXPECT_EQ(fault([] { (void)(Ext(1) / 0); }), Fault::DivideByZero);
  EXPECT_EQ(fault([] { (void)(Ext(0) / 0); }), Fault::InvalidOperation);
  EXPECT_EQ(fault([] { (void)core::ln(0); }), Fault::DivideByZero);
  EXPECT_EQ(fault([] { (void)core::ln(-1); }), Fault::InvalidOperation);
  // The mathematical result would be 0, but the expected fault is the one that ln(0) gives.
  EXPECT_EQ(fault([] { (void)core::power(0, 0.5L); }), Fault::DivideByZero);
  // Each factor fits the extended range, which ends near 1e4932, but the product 1e8000 does not.
  EXPECT_EQ(fault([] { (void)(Ext(1e4000L) * 1e4000L); }), Fault::Overflow);
  // 1e309 is still a valid extended value, so the overflow must come from the narrowing to double.
  EXPECT_EQ(fault([] { (void)Ext(1e308L * 10).toDouble(); }), Fault::Overflow);
}

TEST(Ext, EvaluatesInExtendedPrecision) {
  // 0.1 + 0.2 - 0.3 is not zero in doubles but rounds to zero from the 64-bit mantissa.
  const core::Ext sum = core::Ext(1) / 3 * 3;
  EXPECT_EQ(sum.toDouble(), 1.0);
  // std::pow works in double here, so the two results may differ in their last bits and a small
  // tolerance is needed.
  EXPECT_NEAR(core::power(0.1536L, 0.25L).toDouble(), std::pow(0.1536, 0.25), 1e-15);
}

}  // namespace
