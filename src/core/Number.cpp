#include "core/Number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {

namespace {

bool blank(char c) {
  return c == ' ' || c == '\t';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

Ext checked(long double v) {
  if (std::isnan(v)) throw FloatError(messages::FloatFault::InvalidOperation);
  if (std::isinf(v)) throw FloatError(messages::FloatFault::Overflow);
  return Ext(v);
}

}  // namespace

double parseNumber(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  const std::string_view body = text.substr(b, e - b);

  // The text as from_chars reads it, the comma made a point: never longer than the body,
  // and held on the stack where it fits, as every amount and limit does.
  std::array<char, 64> small{};
  std::string large;
  char* const ascii =
      body.size() <= small.size() ? small.data() : (large.resize(body.size()), large.data());
  std::size_t n = 0;

  // sign? digits* (',' digits*)? ([eE] sign? digits+)? with at least one mantissa digit
  std::size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    if (body[i] == '-') ascii[n++] = '-';
    ++i;
  }
  long digits = 0;             // of the mantissa
  long firstSignificant = -1;  // the place of the mantissa's first digit that is not 0
  long integerDigits = -1;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (digit(c)) {
      if (firstSignificant < 0 && c != '0') firstSignificant = digits;
      ++digits;
      ascii[n++] = c;
    } else if (c == ',' && integerDigits < 0) {
      integerDigits = digits;
      ascii[n++] = '.';
    } else {
      break;
    }
  }
  if (digits == 0) throw ConversionError(text);
  if (integerDigits < 0) integerDigits = digits;
  long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ascii[n++] = 'e';
    ++i;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negative = body[i] == '-';
      ascii[n++] = body[i++];
    }
    std::size_t expDigits = 0;
    for (; i < body.size() && digit(body[i]); ++i, ++expDigits) {
      ascii[n++] = body[i];
      // Only the order of magnitude matters once it is far out of range.
      if (exponent < 100000000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (expDigits == 0) throw ConversionError(text);
    if (negative) exponent = -exponent;
  }
  if (i != body.size()) throw ConversionError(text);

  double value = 0;
  const auto result = std::from_chars(ascii, ascii + n, value);
  if (result.ptr != ascii + n) throw ConversionError(text);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal exponent of the first significant digit tells underflow from overflow.
    const long magnitude = integerDigits - 1 - firstSignificant + exponent;
    if (magnitude < 0) return ascii[0] == '-' ? -0.0 : 0.0;
    throw ConversionError(text);
  }
  if (result.ec != std::errc() || !std::isfinite(value)) throw ConversionError(text);
  return value;
}

double Ext::toDouble() const {
  if (std::fabs(v_) > static_cast<long double>(std::numeric_limits<double>::max())) {
    // Rounds to the largest double or overflows, as the conversion of the FPU would.
    const auto d = static_cast<double>(v_);
    if (std::isinf(d)) throw FloatError(messages::FloatFault::Overflow);
    return d;
  }
  return static_cast<double>(v_);
}

Ext operator+(Ext a, Ext b) {
  return checked(a.v_ + b.v_);
}
Ext operator-(Ext a, Ext b) {
  return checked(a.v_ - b.v_);
}
Ext operator*(Ext a, Ext b) {
  return checked(a.v_ * b.v_);
}
Ext operator/(Ext a, Ext b) {
  if (b.v_ == 0) {
    throw FloatError(a.v_ == 0 ? messages::FloatFault::InvalidOperation
                               : messages::FloatFault::DivideByZero);
  }
  return checked(a.v_ / b.v_);
}

Ext ln(Ext x) {
  if (x.value() == 0) throw FloatError(messages::FloatFault::DivideByZero);
  if (x.value() < 0) throw FloatError(messages::FloatFault::InvalidOperation);
  return checked(std::log(x.value()));
}

Ext exp(Ext x) {
  return checked(std::exp(x.value()));
}

Ext power(Ext x, Ext p) {
  return exp(p * ln(x));
}

Ext sqrt(Ext x) {
  if (x.value() < 0) throw FloatError(messages::FloatFault::InvalidOperation);
  return checked(std::sqrt(x.value()));
}

}  // namespace core
