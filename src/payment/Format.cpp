#include "payment/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "core/Catalogue.h"
#include "core/Errors.h"
#include "core/Number.h"

namespace payment {

namespace {

constexpr int kSignificant = 18;
constexpr double kExponentForm = 1e36;

__extension__ using Wide = unsigned __int128;

// 10^k for the k that keep m × 10^k within 128 bits for any 53-bit m.
constexpr auto kPowersOfTen = [] {
  std::array<Wide, 23> powers{};
  Wide p = 1;
  for (Wide& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();
constexpr std::uint64_t kLeast = 100000000000000000;    // 10^17, the least of 18 digits
constexpr std::uint64_t kBeyond = 1000000000000000000;  // 10^18, the least of 19

// The 18 significant digits of a positive x as a whole number, and the decimal exponent
// of the first, computed exactly: x is m / 2^s, so x × 10^k is m × 10^k / 2^s, rounded to
// nearest and a tie to the even number. Whole-number arithmetic serves where m × 10^k
// fits 128 bits, from about 10^-5 to 10^18, every amount of the reports; elsewhere it
// gives up (false), and to_chars gives the same digits at several times the work.
bool wholeDigits(double x, std::uint64_t& digits, int& exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const auto field = static_cast<int>(bits >> 52);  // the biased binary exponent
  if (field == 0) return false;                     // a subnormal, far below the range
  constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
  const std::uint64_t m = (bits & (kHidden - 1)) | kHidden;
  const int s = 1075 - field;
  // From the exponent of the first bit, log10(2) ≈ 1233 / 4096: one or two off at most.
  exponent = (field - 1023) * 1233 / 4096;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int k = kSignificant - 1 - exponent;
    if (k < 0 || k >= static_cast<int>(kPowersOfTen.size()) || s >= 127) return false;
    const Wide scaled = Wide{m} * kPowersOfTen[static_cast<std::size_t>(k)];
    Wide q = s <= 0 ? scaled << -s : scaled >> s;
    bool up = false;
    if (s > 0) {
      const Wide rest = scaled - (q << s);
      const Wide half = Wide{1} << (s - 1);
      up = rest > half || (rest == half && (q & 1) != 0);
    }
    if (q < kLeast) {
      --exponent;
    } else if (q >= kBeyond) {
      ++exponent;
    } else {
      if (up) ++q;
      if (q == kBeyond) {  // 99…9 and more than a half: a new first digit
        q = kLeast;
        ++exponent;
      }
      digits = static_cast<std::uint64_t>(q);
      return true;
    }
  }
  return false;
}

// round-half-up(|x| × 10^decimals) from the 18 significant digits of x, as its digits
// and the zeros after them, with the sign of x: what a fixed-point text is written from.
// Held on the stack: a report writes hundreds of numbers.
class Scaled {
 public:
  Scaled(double x, int decimals);

  // The text without blanks: an optional "-", the digits, "." and `decimals` digits.
  std::size_t length() const { return (negative_ ? 1 : 0) + shown() + 1; }
  // Writes the length() characters at `out`.
  void write(char* out) const;

 private:
  // The digits written: those of the value, after the zeros that give the text one
  // integer digit and all its decimals.
  std::size_t shown() const { return std::max(count_ + zeros_, places_ + 1); }

  bool negative_;
  std::size_t places_;
  // The significant digits from digits_[first_] on, one place ahead for a carry that
  // makes 999… into 1000…
  std::array<char, kSignificant + 1> digits_{};
  std::size_t first_ = 1;
  std::size_t count_ = 0;
  std::size_t zeros_ = 0;  // after the significant digits
};

Scaled::Scaled(double x, int decimals)
    : negative_(x < 0), places_(static_cast<std::size_t>(decimals)) {
  if (!std::isfinite(x) || std::fabs(x) >= kExponentForm) {
    throw core::FloatError(core::messages::FloatFault::Overflow);
  }
  if (x == 0) return;
  // |x| as 18 significant digits, rounded to nearest from its exact binary value, and
  // the decimal exponent of the first.
  int exponent = 0;
  if (std::uint64_t whole = 0; wholeDigits(std::fabs(x), whole, exponent)) {
    char* const digit = digits_.data() + first_;
    std::to_chars(digit, digit + kSignificant, whole);  // 18 digits: whole is at least 10^17
  } else {
    // d.ddddddddddddddddde±XX
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), std::fabs(x),
                                          std::chars_format::scientific, kSignificant - 1)
                                .ptr;
    char* digit = digits_.data() + first_;
    *digit++ = text[0];
    std::copy(text.data() + 2, text.data() + 1 + kSignificant, digit);
    exponent = 0;  // to_chars always writes its sign
    for (const char* e = text.data() + kSignificant + 3; e != end; ++e) {
      exponent = exponent * 10 + (*e - '0');
    }
    if (text[kSignificant + 2] == '-') exponent = -exponent;
  }

  const int keep = exponent + decimals + 1;  // digits at 10^-decimals and above
  if (keep >= kSignificant) {
    count_ = kSignificant;
    zeros_ = static_cast<std::size_t>(keep - kSignificant);
  } else if (keep >= 0) {
    count_ = static_cast<std::size_t>(keep);
    if (digits_[first_ + count_] >= '5') {
      // Adds one at the last digit kept.
      std::size_t k = first_ + count_;
      while (k > first_ && digits_[k - 1] == '9') digits_[--k] = '0';
      if (k > first_) {
        ++digits_[k - 1];
      } else {
        digits_[--first_] = '1';
        ++count_;
      }
    }
  }
}

void Scaled::write(char* out) const {
  if (negative_) *out++ = '-';
  // The digits, then the point put before the last `decimals` of them.
  const std::size_t n = shown();
  std::fill_n(out, n, '0');
  std::copy_n(digits_.data() + first_, count_, out + (n - count_ - zeros_));
  char* point = out + (n - places_);
  std::copy_backward(point, out + n, out + n + 1);
  *point = '.';
}

}  // namespace

void appendFixedPoint(std::string& out, double x, int width, int decimals) {
  const Scaled scaled(x, decimals);
  const std::size_t length = scaled.length();
  out.append(std::max(length, static_cast<std::size_t>(std::max(width, 0))), ' ');
  scaled.write(out.data() + (out.size() - length));
}

std::string fixedPoint(double x, int width, int decimals) {
  std::string text;
  appendFixedPoint(text, x, width, decimals);
  return text;
}

namespace {

// Room for the text of any amount: 36 integer digits, 255 decimals, a sign and a point.
using AmountRoom = std::array<char, 300>;

// The amount text of value, with its decimal comma, in `room`.
std::string_view amountText(double value, std::uint8_t decimals, AmountRoom& room) {
  if (value == 0) return "0";
  const Scaled scaled(value, decimals);
  std::size_t length = scaled.length();
  scaled.write(room.data());
  if (decimals == 0) {
    --length;  // no point without decimals after it
  } else {
    std::replace(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(length), '.', ',');
  }
  return {room.data(), length};
}

}  // namespace

std::string FormatAmount(double& value, std::uint8_t decimals) {
  AmountRoom room;
  const std::string_view text = amountText(value, decimals, room);
  value = core::parseNumber(text);
  return std::string(text);
}

std::string numberText(double value, std::uint8_t decimals) {
  const Scaled scaled(value == 0 ? 0.0 : value, decimals);  // -0 written as 0
  std::string text(scaled.length(), ' ');
  scaled.write(text.data());
  if (decimals == 0) {
    text.pop_back();  // no point without decimals after it
  } else {
    std::ranges::replace(text, '.', ',');
  }
  return text;
}

std::string sheetNumberFormat(std::uint8_t decimals, bool grouped) {
  std::string format = grouped ? "#,##0" : "0";
  if (decimals > 0) format.append(1, '.').append(decimals, '0');
  return format;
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
  // The text of zero, of either sign, is "0", read back as 0: most limits and many fees.
  if (value == 0) return 0;
  AmountRoom room;
  return core::parseNumber(amountText(value, decimals, room));
}

}  // namespace payment
