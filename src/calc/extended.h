// The extended real format in which every formula of the calculator is evaluated.
#pragma once

#include <limits>
#include <utility>

#if ZEFRO_PORTABLE_EXTENDED
#include "calc/portablereal.h"
#endif

namespace zefro {

// A real with a 64-bit significand, each operation rounded to nearest, ties to
// even. The printed speeds are fixed by evaluating in exactly this format and
// rounding to double once, where a figure is stored: a wider format, or rounding
// every step to double, moves last bits of ratios that riders type as round
// figures, and those often sit on a decimal tie at the printed precision.
//
// `Real` carries the arithmetic: `long double` where it is the x87 80-bit format
// (GCC or Clang on x86), a software real of the same format elsewhere.
template <class Real> class basic_extended {
    static_assert(std::numeric_limits<Real>::radix == 2 && std::numeric_limits<Real>::digits == 64,
                  "the calculations need a binary real with a 64-bit significand");

  public:
    // Every operand is a stored double, converted exactly.
    explicit basic_extended(double value) : v_(value) {}

    friend basic_extended operator+(basic_extended a, basic_extended b) {
        return basic_extended(a.v_ + b.v_, 0);
    }
    friend basic_extended operator-(basic_extended a, basic_extended b) {
        return basic_extended(a.v_ - b.v_, 0);
    }
    friend basic_extended operator*(basic_extended a, basic_extended b) {
        return basic_extended(a.v_ * b.v_, 0);
    }
    friend basic_extended operator/(basic_extended a, basic_extended b) {
        return basic_extended(a.v_ / b.v_, 0);
    }

    // The single rounding to double, where a figure is stored.
    double todouble() const { return static_cast<double>(v_); }

  private:
    basic_extended(Real value, int) : v_(std::move(value)) {}
    Real v_;
};

// The build defines ZEFRO_PORTABLE_EXTENDED where long double is not the x87
// format (MSVC and Apple arm64: 53 bits; AArch64 Linux: 113 bits, and rounding
// to 113 bits then to 64 is not rounding once to 64), or when asked to.
#if ZEFRO_PORTABLE_EXTENDED
using extended = basic_extended<portablereal>;
#else
using extended = basic_extended<long double>;
#endif

} // namespace zefro
