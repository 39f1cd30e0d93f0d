#pragma once
// Numbers as the reports write them.

#include <cstdint>
#include <string>

namespace payment {

// Fixed-point text of x: an optional "-", the integer digits, "." and exactly `decimals`
// digits, blanks on the left up to `width` (a longer text is not cut). x is first
// written with 18 significant digits, rounded to nearest from its exact binary value (a
// tie goes to the even digit); that text is then rounded half up at the decimals.
// A magnitude of 10^36 or more raises the floating-point overflow error: amounts and
// fees never come near it.
std::string fixedPoint(double x, int width, int decimals);
// The same text appended to `out`.
void appendFixedPoint(std::string& out, double x, int width, int decimals);

inline constexpr std::uint8_t kDecimals = 6;
inline constexpr std::uint8_t kFineDecimals = 11;
// The decimals of a report's amounts and limits, by catalogue index: 6, but in the air
// report 11 for the pollutants emitted in such small amounts (benzopyrene,
// microorganisms, sulphuric acid).
std::uint8_t massDecimals(int index, bool air);

// The text of a money amount or a limit with a decimal comma ("0" for exactly 0, no
// blanks), and `value` rounded to what the text says.
std::string FormatAmount(double& value, std::uint8_t decimals);

// A number as the PDF, the print, the structure of the fee and the comparison write it:
// FormatAmount's digits, every one of the `decimals` shown ("0,00" for a zero of either
// sign, where FormatAmount writes "0"), the decimal comma, no grouping, no padding.
std::string numberText(double value, std::uint8_t decimals);

// The workbook's number format for the same `decimals`: money grouped by thousands
// ("#,##0.00"), other numbers plain ("0.000000").
std::string sheetNumberFormat(std::uint8_t decimals, bool grouped);

// `value` rounded to `decimals` as its amount text says: what FormatAmount leaves in its
// value, for a limit or a payment whose text is not written.
double roundedTo(double value, std::uint8_t decimals);

}  // namespace payment
