// The writer: general notation at a precision that stays, fields for one item, flushes.
#include "io/textout.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace zefro {
namespace {

std::string written(double x, int digits) {
    textcapture captured;
    textout out(captured);
    out << significant{digits} << x;
    return captured.text;
}

TEST(textout, realsInGeneralNotation) {
    const struct {
        double value;
        int digits;
        const char *text;
    } cases[] = {
        {14.5, 6, "14.5"},
        {1.0 / 3.0, 6, "0.333333"},
        {1.0 / 3.0, 3, "0.333"},
        {20, 6, "20"},
        // The decimal exponent reaches the precision: scientific, two exponent digits.
        {999.648, 3, "1e+03"},
        {123456789, 6, "1.23457e+08"},
        // Down to an exponent of -4 in fixed notation, below it scientific.
        {0.0001234, 3, "0.000123"},
        {0.00001234, 3, "1.23e-05"},
        {-0.0, 3, "-0"},
        {std::numeric_limits<double>::infinity(), 3, "inf"},
        // Rounded from the double's exact value: the double nearest 25.65 lies
        // below it, and an exact tie goes to the even digit, never up by rule.
        {25.65, 3, "25.6"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 1, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(written(c.value, c.digits), c.text);
    }
}

TEST(textout, precisionStaysUntilSetAgain) {
    textcapture captured;
    textout out(captured);
    out << 1.0 / 3.0 << ' ' << significant{3} << 1.0 / 3.0 << ' ' << 2.0 / 3.0 << ' ' << 12345;
    EXPECT_EQ(captured.text, "0.333333 0.333 0.667 12345");
}

TEST(textout, fieldWidthPadsTheNextItemOnly) {
    textcapture captured;
    textout out(captured);
    out << fieldwidth{6} << 1000 << ": " << fieldwidth{10} << 3.7 << fieldwidth{2} << "long"
        << fieldwidth{3} << 'x' << fieldwidth{20} << "" << 'y';
    EXPECT_EQ(captured.text, "  1000: " + std::string(7, ' ') + "3.7long  x" +
                                 std::string(20, ' ') + "y");
}

TEST(textout, lineBreaksFlushAndLeaveTheWidthForTheNextItem) {
    textcapture captured;
    textout out(captured);
    out << "Terza \n" << linebreak;
    EXPECT_EQ(captured.flushes, 1);
    out << fieldwidth{4} << linebreak << 5.8 << linebreak;
    EXPECT_EQ(captured.text, "Terza \n\n\n 5.8\n");
    EXPECT_EQ(captured.flushes, 3);
}

} // namespace
} // namespace zefro
