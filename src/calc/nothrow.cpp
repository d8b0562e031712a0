// Where Boost.Multiprecision would throw, in a build without exceptions.
#if ZEFRO_PORTABLE_EXTENDED
#include <boost/throw_exception.hpp>

#if defined(BOOST_NO_EXCEPTIONS)
#include <cstdlib>

namespace boost {

// Boost throws only on misuse (an integer division by zero, a NaN converted to
// an integer), which the calculations never do: ending the program will do.
void throw_exception(const std::exception &) {
    std::abort();
}

void throw_exception(const std::exception &, const boost::source_location &) {
    std::abort();
}

} // namespace boost
#endif
#endif
