// The fewest digits that read back: the C library's correctly rounded %g, read back by fast_float.
#include "io/shortest.h"

#include <cstdio>

#include <fast_float/fast_float.h>

namespace zefro {

// Not every C++ library we build with has std::to_chars for doubles. A
// decimal of 15 digits or fewer that reads back as a double is what that
// double prints as at 15 digits, trailing zeros dropped by %g: so the search
// starts there, three tries at most where seventeen were, which the page's
// many reports feel.
std::string shortesttext(double x) {
    char digits[32];
    for (int precision = 15;; ++precision) {
        const int length = std::snprintf(digits, sizeof digits, "%.*g", precision, x);
        double back = 0;
        fast_float::from_chars(digits, digits + length, back);
        // Seventeen digits always read back, whatever the double.
        if (back == x || precision == 17) {
            return std::string(digits, static_cast<std::size_t>(length));
        }
    }
}

} // namespace zefro
