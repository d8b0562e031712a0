// Operands for the differential test: round figures, built ties, random doubles.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace zefro::draws {

using source = std::mt19937_64;

// A figure as a rider types it: between lo and hi with 0, 1 or 2 decimals,
// stored as the double nearest to its decimal text (integer over power of ten,
// one correctly rounded division).
inline double typed(source &s, double lo, double hi, int maxdecimals = 2) {
    const int decimals = static_cast<int>(s() % static_cast<unsigned>(maxdecimals + 1));
    const double scale = std::pow(10.0, decimals);
    std::uniform_int_distribution<long long> units(std::llround(lo * scale),
                                                   std::llround(hi * scale));
    return static_cast<double>(units(s)) / scale;
}

// Any finite double, every bit pattern equally likely: all signs, subnormals,
// and the whole exponent range.
inline double anydouble(source &s) {
    for (;;) {
        const double value = std::bit_cast<double>(s());
        if (std::isfinite(value)) {
            return value;
        }
    }
}

// The odd integer that the significand of a nonzero double holds after its
// trailing zero bits are dropped.
inline std::uint64_t oddpart(double value) {
    int exponent = 0;
    const auto significand =
        static_cast<std::uint64_t>(std::ldexp(std::fabs(std::frexp(value, &exponent)), 53));
    return significand >> std::countr_zero(significand);
}

// A random odd q below 2^53 whose exact product with `odd` is `bits` bits long.
// An odd product of 65 bits lies exactly halfway between two neighbouring
// 64-bit significands: the extended rounding meets a tie. One of 54 bits is
// exact in 64 bits and lies halfway between two doubles: the single rounding
// to double meets a tie. Needs odd * 2^53 >= 2^bits.
inline std::uint64_t tiepartner(source &s, std::uint64_t odd, int bits) {
    __extension__ using wide = unsigned __int128;
    const wide low = ((wide{1} << (bits - 1)) + odd - 1) / odd;
    const wide high = std::min<wide>(((wide{1} << bits) - 1) / odd, (wide{1} << 53) - 1);
    std::uniform_int_distribution<std::uint64_t> pick(static_cast<std::uint64_t>(low),
                                                      static_cast<std::uint64_t>(high));
    std::uint64_t q = pick(s) | 1;
    if (q > high) {
        q -= 2;
    }
    return q;
}

// An integer significand scaled by a power of two to the size of `near`.
inline double sized(std::uint64_t significand, double near) {
    const int width = std::bit_width(significand);
    return std::ldexp(static_cast<double>(significand), std::ilogb(near) - (width - 1));
}

} // namespace zefro::draws
