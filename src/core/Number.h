#pragma once
// Typed numbers and the checked extended type that formulas are evaluated in.

#include <string_view>

#include "core/Errors.h"

namespace core {

// A number as the user types it: decimal comma, optional sign and exponent, blanks or
// tabs around. Anything else, and a value too large for a double, is the conversion
// error; a value too small for a double reads as 0.
double parseNumber(std::string_view text);

// An 80-bit extended value whose every operation is checked: division by zero, the
// logarithm of 0 or of a negative number, an overflow or an invalid operation raises
// FloatError at that step, so no infinity or NaN ever leaves a formula.
class Ext {
 public:
  constexpr Ext() = default;
  // Implicit: literals and doubles take part in formulas as written.
  constexpr Ext(long double v) : v_(v) {}
  long double value() const { return v_; }
  // Stored as a double, as every result is; too large for a double is an overflow.
  double toDouble() const;

  friend Ext operator+(Ext a, Ext b);
  friend Ext operator-(Ext a, Ext b);
  friend Ext operator*(Ext a, Ext b);
  friend Ext operator/(Ext a, Ext b);
  friend Ext operator-(Ext a) { return Ext(-a.v_); }
  Ext& operator+=(Ext b) { return *this = *this + b; }
  Ext& operator-=(Ext b) { return *this = *this - b; }
  Ext& operator*=(Ext b) { return *this = *this * b; }
  Ext& operator/=(Ext b) { return *this = *this / b; }
  friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
  friend auto operator<=>(Ext a, Ext b) { return a.v_ <=> b.v_; }

 private:
  long double v_ = 0;
};

Ext ln(Ext x);
Ext exp(Ext x);
// x^p taken as e^(p × ln x): x must be greater than 0.
Ext power(Ext x, Ext p);
Ext sqrt(Ext x);

}  // namespace core
