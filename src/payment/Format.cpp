#include "payment/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Number.h"

namespace payment {

namespace {

constexpr int kSignificant = 18;
constexpr double kExponentForm = 1e36;

// |x| as 18 significant digits and the decimal exponent of the first one.
void significantDigits(double x, std::string& digits, int& exponent) {
  std::array<char, 64> buffer{};
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                               std::chars_format::scientific, kSignificant - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data()));
  const auto e = text.find('e');  // d.ddddddddddddddddde±XX
  digits.assign(1, text[0]);
  digits.append(text.substr(2, e - 2));
  std::string_view power = text.substr(e + 1);
  const bool negative = power.front() == '-';
  power.remove_prefix(1);  // to_chars always writes the exponent's sign
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  if (negative) exponent = -exponent;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (auto k = digits.size(); k-- > 0;) {
    if (digits[k] != '9') {
      ++digits[k];
      return;
    }
    digits[k] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string fixedPoint(double x, int width, int decimals) {
  if (!std::isfinite(x) || std::fabs(x) >= kExponentForm) {
    throw core::FloatError(core::messages::FloatFault::Overflow);
  }
  // scaled: the digits of |x| × 10^decimals, rounded half up at the units.
  std::string scaled;
  if (x != 0) {
    int exponent = 0;
    significantDigits(x, scaled, exponent);
    const int keep = exponent + decimals + 1;  // digits at 10^-decimals and above
    if (keep >= kSignificant) {
      scaled.append(static_cast<std::size_t>(keep - kSignificant), '0');
    } else if (keep >= 0) {
      const bool up = scaled[static_cast<std::size_t>(keep)] >= '5';
      scaled.resize(static_cast<std::size_t>(keep));
      if (up) increment(scaled);
    } else {
      scaled.clear();
    }
  }
  const auto places = static_cast<std::size_t>(decimals);
  if (scaled.size() < places + 1) scaled.insert(0, places + 1 - scaled.size(), '0');
  const std::string_view digits = scaled;
  const std::size_t length = (x < 0 ? 1 : 0) + digits.size() + 1;
  std::string text;
  if (static_cast<int>(length) < width) text.assign(static_cast<std::size_t>(width) - length, ' ');
  if (x < 0) text += '-';
  text += digits.substr(0, digits.size() - places);
  text += '.';
  text += digits.substr(digits.size() - places);
  return text;
}

namespace {

std::string amountText(double value, std::uint8_t decimals) {
  if (value == 0) return "0";
  std::string text = fixedPoint(value, 19, decimals);
  text.erase(0, text.find_first_not_of(' '));
  if (!text.empty() && (text.back() == '.' || text.back() == ',')) text.pop_back();
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = ',';
  return text;
}

}  // namespace

std::string FormatAmount(double& value, std::uint8_t decimals) {
  std::string text = amountText(value, decimals);
  value = core::parseNumber(text);
  return text;
}

std::uint8_t massDecimals(int index, bool air) {
  if (!air) return kDecimals;
  using core::Substance;
  constexpr auto fine =
      std::to_array({Substance::Benzopyrene, Substance::Microorganisms, Substance::SulphuricAcid});
  const bool isFine = std::ranges::any_of(
      fine, [index](Substance s) { return static_cast<int>(core::indexOf(s)) == index; });
  return isFine ? kFineDecimals : kDecimals;
}

double roundedTo(double value, std::uint8_t decimals) {
  return core::parseNumber(amountText(value, decimals));
}

}  // namespace payment
