// Tyre geometry from each notation, bit for bit.
#include "calc/tyre.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace zefro {
namespace {

std::string g(double value, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    return text;
}

struct tyrecase {
    const char *name;
    tyrefigures figures;
    double diameter;      // exact stored double
    double circumference; // exact stored double
};

// Bit patterns from the exact-rational reference model (tests/e2e/reference.py).
const tyrecase tyrecases[] = {
    // 3.00-10: sidewalls 3 x 5.08 cm, rim 10 x 2.54 cm.
    {"inch 3.00-10", tyrefrominch(3.00, 10), 0x1.451eb851eb852p+5, 0x1.feb2825e20682p+6},
    // 90/90-10: sidewalls 0.09 x 90 x 2 = 16.2 cm, rim 25.4 cm.
    {"metric 90/90-10", tyrefrommetric(90, 90, 10), 0x1.4ccccccccccccp+5, 0x1.05616905d8252p+7},
    {"circumference 91", tyrefromcircumference(91), 0x1.cf758dc1e7767p+4, 91},
    {"circumference 0", tyrefromcircumference(0), 0, 0},
};

TEST(tyre, figuresBitForBit) {
    for (const auto &c : tyrecases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.figures.diameter, c.diameter);
        EXPECT_EQ(c.figures.circumference, c.circumference);
    }
}

TEST(tyre, workedFiguresPrint) {
    EXPECT_EQ(g(tyrefrominch(3.00, 10).diameter, 6), "40.64");
    EXPECT_EQ(g(tyrefrominch(3.00, 10).diameter, 3), "40.6");
    EXPECT_EQ(g(tyrefrominch(3.00, 10).circumference, 3), "128");
    // The sum of the stored 16.2 and 25.4 lies one step below the double nearest 41.6.
    EXPECT_EQ(g(tyrefrommetric(90, 90, 10).diameter, 6), "41.6");
    EXPECT_LT(tyrefrommetric(90, 90, 10).diameter, 41.6);
}

TEST(tyre, circumferenceGoesThroughTenDecimalPi) {
    // 31.415926535 cm is exactly ten times the program's pi, not the true one.
    EXPECT_EQ(tyrefromcircumference(31.415926535).diameter, 10);
}

TEST(tyre, negativeFiguresFlowThrough) {
    // A negative width with a positive rim still gives a positive diameter.
    const auto t = tyrefrominch(-1, 10);
    EXPECT_GT(t.diameter, 0);
    EXPECT_LT(t.diameter, 25.4);
}

} // namespace
} // namespace zefro
