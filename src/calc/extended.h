// The extended real format in which every formula of the calculator is evaluated.
#pragma once

#include <limits>

namespace zefro {

// A real with a 64-bit significand, each operation rounded to nearest, ties to
// even. The printed speeds are fixed by evaluating in exactly this format and
// rounding to double once, where a figure is stored: a wider format, or rounding
// every step to double, moves last bits of ratios that riders type as round
// figures, and those often sit on a decimal tie at the printed precision.
//
// With GCC or Clang on x86 `long double` is the x87 80-bit format, which is
// exactly this. Elsewhere it is not, and the build stops rather than print
// different digits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "zefro needs a 64-bit-significand extended type: long double here is not the x87 "
              "80-bit format, so the calculations would print different digits");

class extended {
  public:
    // Every operand is a stored double, converted exactly.
    constexpr explicit extended(double value) : v_(value) {}

    friend extended operator+(extended a, extended b) { return extended(a.v_ + b.v_, 0); }
    friend extended operator-(extended a, extended b) { return extended(a.v_ - b.v_, 0); }
    friend extended operator*(extended a, extended b) { return extended(a.v_ * b.v_, 0); }
    friend extended operator/(extended a, extended b) { return extended(a.v_ / b.v_, 0); }

    // The single rounding to double, where a figure is stored.
    double todouble() const { return static_cast<double>(v_); }

  private:
    constexpr extended(long double value, int) : v_(value) {}
    long double v_;
};

} // namespace zefro
