# Which real carries the calculator's 64-bit-significand format: long double
# where it is the x87 80-bit format, Boost.Multiprecision's software real of
# the same format everywhere else (or everywhere, when ZEFRO_PORTABLE_EXTENDED
# asks for it). zefro_extended carries that choice to whatever links it.

option(ZEFRO_PORTABLE_EXTENDED
       "Evaluate in the software extended real even where long double would do" OFF)

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
#if LDBL_MANT_DIG != 64
#error long double is not the x87 80-bit format
#endif
int main() { return 0; }
]] ZEFRO_LONG_DOUBLE_IS_X87)

# Boost.Multiprecision is header-only. Optional unless the software real is
# used: the differential test also builds against it where it is found.
zefro_header_only(zefro_boost boost boost/multiprecision/cpp_bin_float.hpp)
if(TARGET zefro_boost)
    # Boost's error paths must not format. A math error formats its message
    # through a string stream, which links the whole of iostreams and locale;
    # the one reached is the rounding check in the conversion from double,
    # which cannot fail (it truncates a fraction scaled below 2^31). Errno on
    # error is what a build without exceptions gets by default: set here for
    # every build, so that every platform runs the same code. An exception
    # thrown names its function by a short constant, not its whole signature.
    target_compile_definitions(zefro_boost INTERFACE
        BOOST_MATH_DOMAIN_ERROR_POLICY=errno_on_error
        BOOST_MATH_POLE_ERROR_POLICY=errno_on_error
        BOOST_MATH_OVERFLOW_ERROR_POLICY=errno_on_error
        BOOST_MATH_EVALUATION_ERROR_POLICY=errno_on_error
        BOOST_MATH_ROUNDING_ERROR_POLICY=errno_on_error
        BOOST_DISABLE_CURRENT_FUNCTION)
endif()

add_library(zefro_extended INTERFACE)
if(ZEFRO_PORTABLE_EXTENDED OR NOT ZEFRO_LONG_DOUBLE_IS_X87)
    if(NOT TARGET zefro_boost)
        message(FATAL_ERROR "long double here is not the x87 80-bit format (or "
                            "ZEFRO_PORTABLE_EXTENDED is on): the calculations need the headers of "
                            "Boost.Multiprecision (Debian: libboost-dev); set "
                            "ZEFRO_BOOST_INCLUDE_DIR to the directory holding boost/")
    endif()
    message(STATUS "zefro: extended format from Boost.Multiprecision")
    target_compile_definitions(zefro_extended INTERFACE ZEFRO_PORTABLE_EXTENDED=1)
    target_link_libraries(zefro_extended INTERFACE zefro_boost)
else()
    message(STATUS "zefro: extended format from long double")
endif()
