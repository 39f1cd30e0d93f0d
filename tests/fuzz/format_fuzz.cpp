// The report number formats on any double: fixedPoint and FormatAmount must agree with a
// reference worked out here from the double's exact binary value, in whole-number
// arithmetic that shares nothing with the formatter: the exact decimal expansion,
// rounded to 18 significant digits with a tie going to the even digit, then rounded
// half up at the decimals. Magnitudes of 10^36 and more, and infinities and NaNs, are
// the overflow error.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "payment/Format.h"

namespace {

// A whole number as limbs of nine decimal digits, the lowest first.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kLimb = 1000000000;

void multiply(Limbs& n, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : n) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimb);
    carry = product / kLimb;
  }
  while (carry != 0) {
    n.push_back(static_cast<std::uint32_t>(carry % kLimb));
    carry /= kLimb;
  }
}

std::string decimal(const Limbs& n) {
  std::string out = std::to_string(n.back());
  for (std::size_t k = n.size() - 1; k-- > 0;) {
    const std::string part = std::to_string(n[k]);
    out += std::string(9 - part.size(), '0') + part;
  }
  return out;
}

// Adds one to a string of decimal digits; it may grow by a digit.
void addOne(std::string& digits) {
  for (std::size_t k = digits.size(); k-- > 0;) {
    if (digits[k] != '9') {
      ++digits[k];
      return;
    }
    digits[k] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// A positive finite double as digits D and a count s of fractional digits: the double
// equals D × 10^-s exactly.
struct Exact {
  std::string digits;
  int fractional = 0;
};

Exact exact(double magnitude) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto field = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;  // of the lowest mantissa bit
  if (field != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = field - 1075;
  }
  Limbs n{static_cast<std::uint32_t>(mantissa % kLimb)};
  n.push_back(static_cast<std::uint32_t>(mantissa / kLimb % kLimb));
  n.push_back(static_cast<std::uint32_t>(mantissa / kLimb / kLimb));
  while (n.size() > 1 && n.back() == 0) n.pop_back();
  Exact out;
  if (exponent >= 0) {
    for (int k = 0; k < exponent; ++k) multiply(n, 2);
  } else {
    // m × 2^-k = m × 5^k / 10^k
    for (int k = 0; k < -exponent; ++k) multiply(n, 5);
    out.fractional = -exponent;
  }
  out.digits = decimal(n);
  return out;
}

// The reference text of x with `decimals` decimals, before any padding.
std::string reference(double x, int decimals) {
  const auto places = static_cast<std::size_t>(decimals);
  std::string whole = "0";
  std::string fraction(places, '0');
  if (x != 0) {
    Exact e = exact(std::fabs(x));
    // Decimal exponent of the first digit.
    int first = static_cast<int>(e.digits.size()) - 1 - e.fractional;
    std::string r = e.digits;
    if (r.size() > 18) {
      const std::string rest = r.substr(18);
      r.resize(18);
      bool up = rest[0] > '5';
      if (rest[0] == '5') {
        const bool beyond = rest.find_first_not_of('0', 1) != std::string::npos;
        up = beyond || (r.back() - '0') % 2 == 1;
      }
      if (up) {
        addOne(r);
        if (r.size() > 18) {
          r.resize(18);
          ++first;
        }
      }
    }
    // r × 10^(first - len + 1) as a whole part and a fraction.
    const int before = first + 1;  // digits before the point
    std::string w;
    std::string f;
    if (before <= 0) {
      w = "0";
      f = std::string(static_cast<std::size_t>(-before), '0') + r;
    } else if (static_cast<std::size_t>(before) >= r.size()) {
      w = r + std::string(static_cast<std::size_t>(before) - r.size(), '0');
    } else {
      w = r.substr(0, static_cast<std::size_t>(before));
      f = r.substr(static_cast<std::size_t>(before));
    }
    if (f.size() < places + 1) f.append(places + 1 - f.size(), '0');
    std::string kept = w + f.substr(0, places);
    if (f[places] >= '5') addOne(kept);
    whole = kept.substr(0, kept.size() - places);
    fraction = kept.substr(kept.size() - places);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  }
  return (x < 0 ? "-" : "") + whole + "." + fraction;
}

[[noreturn]] void fault(const char* what, double x, int decimals, const std::string& got,
                        const std::string& expected) {
  std::fprintf(stderr, "%s: x=%.17g (%a) decimals=%d\n  got      \"%s\"\n  expected \"%s\"\n", what,
               x, x, decimals, got.c_str(), expected.c_str());
  std::abort();
}

// The value that the fuzzer's bytes stand for.
double valueOf(const std::uint8_t* data, std::size_t size, std::size_t& used) {
  std::uint8_t bytes[10] = {};
  std::memcpy(bytes, data, std::min(size, sizeof bytes));
  used = sizeof bytes;
  std::uint64_t word = 0;
  std::memcpy(&word, bytes + 1, 8);
  switch (bytes[0] % 3) {
    case 0:  // any bit pattern
      return std::bit_cast<double>(word);
    default: {
      // A decimal literal of up to 18 digits as the program would hold it (0.125,
      // 12345.675, ...), optionally a few steps of the last bit away from it.
      const auto digits = static_cast<std::int64_t>(word % 1000000000000000000ULL);
      const bool negative = (word >> 63) != 0;
      const int scale = bytes[9] % 40;
      const std::string literal =
          (negative ? "-" : "") + std::to_string(digits) + "e-" + std::to_string(scale);
      double x = std::strtod(literal.c_str(), nullptr);
      if (bytes[0] % 3 == 2) {
        const int steps = static_cast<std::int8_t>(size > 10 ? data[10] : 1) % 4;
        used = 11;
        const double toward = steps < 0 ? -INFINITY : INFINITY;
        for (int k = 0; k < std::abs(steps); ++k) x = std::nextafter(x, toward);
      }
      return x;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t used = 0;
  const double x = valueOf(data, size, used);
  const std::uint8_t extra[2] = {size > used ? data[used] : std::uint8_t{2},
                                 size > used + 1 ? data[used + 1] : std::uint8_t{19}};
  const int decimals = extra[0] % 25;
  const int width = extra[1] % 48;

  if (!std::isfinite(x) || std::fabs(x) >= 1e36) {
    try {
      payment::fixedPoint(x, width, decimals);
      fault("fixedPoint formats a value out of range", x, decimals, "", "the overflow error");
    } catch (const core::FloatError&) {
    }
    double value = x;
    try {
      payment::FormatAmount(value, static_cast<std::uint8_t>(decimals));
      fault("FormatAmount formats a value out of range", x, decimals, "", "the overflow error");
    } catch (const core::FloatError&) {
    }
    return 0;
  }

  const std::string plain = reference(x, decimals);
  std::string padded = plain;
  if (padded.size() < static_cast<std::size_t>(width)) {
    padded.insert(0, static_cast<std::size_t>(width) - padded.size(), ' ');
  }
  const std::string cell = payment::fixedPoint(x, width, decimals);
  if (cell != padded) fault("fixedPoint", x, decimals, cell, padded);

  // FormatAmount: "0" for exactly 0, no blanks, no lone point, a decimal comma, and the
  // value read back from the text.
  std::string text = x == 0 ? "0" : plain;
  if (text.back() == '.') text.pop_back();
  std::string point = text;
  if (const auto p = text.find('.'); p != std::string::npos) text[p] = ',';
  double value = x;
  const std::string amount = payment::FormatAmount(value, static_cast<std::uint8_t>(decimals));
  if (amount != text) fault("FormatAmount", x, decimals, amount, text);
  const double denoted = std::strtod(point.c_str(), nullptr);
  if (!(value == denoted)) {
    fault("FormatAmount value", x, decimals, std::to_string(value), std::to_string(denoted));
  }
  return 0;
}
