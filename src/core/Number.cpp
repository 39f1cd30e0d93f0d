#include "core/Number.h"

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

  // sign? digits* (',' digits*)? ([eE] sign? digits+)? with at least one mantissa digit
  std::string ascii;
  std::size_t i = 0;
  if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
    if (body[i] == '-') ascii += '-';
    ++i;
  }
  std::string mantissa;  // the digits alone
  long integerDigits = -1;
  for (; i < body.size(); ++i) {
    const char c = body[i];
    if (digit(c)) {
      mantissa += c;
      ascii += c;
    } else if (c == ',' && integerDigits < 0) {
      integerDigits = static_cast<long>(mantissa.size());
      ascii += '.';
    } else {
      break;
    }
  }
  if (mantissa.empty()) throw ConversionError(text);
  if (integerDigits < 0) integerDigits = static_cast<long>(mantissa.size());
  long exponent = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    ascii += 'e';
    ++i;
    bool negative = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negative = body[i] == '-';
      ascii += body[i++];
    }
    std::size_t expDigits = 0;
    for (; i < body.size() && digit(body[i]); ++i, ++expDigits) {
      ascii += body[i];
      // Only the order of magnitude matters once it is far out of range.
      if (exponent < 100000000) exponent = exponent * 10 + (body[i] - '0');
    }
    if (expDigits == 0) throw ConversionError(text);
    if (negative) exponent = -exponent;
  }
  if (i != body.size()) throw ConversionError(text);

  double value = 0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ptr != ascii.data() + ascii.size()) throw ConversionError(text);
  if (result.ec == std::errc::result_out_of_range) {
    // Decimal exponent of the first significant digit tells underflow from overflow.
    const auto first = mantissa.find_first_not_of('0');
    const long magnitude = integerDigits - 1 - static_cast<long>(first) + exponent;
    if (magnitude < 0) return ascii.front() == '-' ? -0.0 : 0.0;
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
