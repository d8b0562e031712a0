// The software 64-bit-significand real, for targets whose long double is another format.
#pragma once

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace zefro {

// A binary significand of 64 bits and the x87 exponent range, each operation
// rounded to nearest, ties to even; its conversion to double rounds once, to
// nearest even, subnormal results included.
using portablereal = boost::multiprecision::cpp_bin_float_double_extended;

} // namespace zefro
