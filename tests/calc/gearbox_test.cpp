// Layouts, overall ratios, speed factors and road speeds.
#include "calc/gearbox.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "calc/tyre.h"

namespace zefro {
namespace {

std::string g(double value, int precision) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    return text;
}

// Each layout's columns, and which of them is the short fourth (the last of
// the two layouts named for it; -1 for none).
TEST(gearbox, layoutsColumns) {
    const struct {
        gearboxmode mode;
        std::size_t columns;
        int shortfourth;
    } cases[] = {{gearboxmode::threespeed, 3, -1},
                 {gearboxmode::fourspeed, 4, -1},
                 {gearboxmode::shortfourth, 4, 3},
                 {gearboxmode::comparison, 5, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto columns = gearcolumns(c.mode);
        EXPECT_EQ(columns.size(), c.columns);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            EXPECT_EQ(columns[i].shortfourth, static_cast<int>(i) == c.shortfourth) << i;
        }
    }
}

TEST(gearbox, overallRatiosBitForBit) {
    // From the exact-rational reference model (tests/e2e/reference.py): pinion 14, bell 50.
    const struct {
        double constant;
        double ratio;
    } cases[] = {{29.0 / 5, 0x1.4b6db6db6db6ep+4},  {13.0 / 4, 0x1.736db6db6db6ep+3},
                 {27.0 / 7, 0x1.b8d0fac687d63p+3},  {25.0 / 9, 0x1.3d75d75d75d76p+3},
                 {23.0 / 11, 0x1.ddec0d4c77b03p+2}, {7.0 / 3, 0x1.0aaaaaaaaaaabp+3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.constant);
        EXPECT_EQ(overallratio(14, 50, c.constant), c.ratio);
    }
}

// 3.00-10 tyre, pinion 14, bell 50, four-speed: the worked table's first and last rows.
TEST(gearbox, workedSpeedTable) {
    const auto tyre = tyrefrominch(3.00, 10);
    const char *at1000[] = {"3.7", "5.56", "7.72", "10.3"};
    const char *at12000[] = {"44.4", "66.7", "92.7", "123"};
    std::size_t i = 0;
    for (const auto &column : gearcolumns(gearboxmode::fourspeed)) {
        const double factor =
            speedfactor(tyre.circumference, overallratio(14, 50, column.constant));
        EXPECT_EQ(g(roadspeed(1000, factor), 3), at1000[i]);
        EXPECT_EQ(g(roadspeed(12000, factor), 3), at12000[i]);
        ++i;
    }
}

// Circumference 91, pinion 19, bell 56, three-speed second: these rows' exact speeds
// lie on a decimal tie at three digits. The extended evaluation lands below the
// tie; rounding each operation to double lands above it.
TEST(gearbox, tieRowsRoundDownInExtendedPrecision) {
    const struct {
        int rpm;
        const char *extended;
        const char *allinDouble;
    } rows[] = {{4500, "25.6", "25.7"}, {5500, "31.3", "31.4"}, {6500, "37", "37.1"},
                {7500, "42.7", "42.8"}, {8500, "48.4", "48.5"}, {10500, "59.8", "59.9"}};
    const double constant = gearcolumns(gearboxmode::threespeed)[1].constant;
    ASSERT_EQ(constant, 3.25);
    const double factor = speedfactor(91, overallratio(19, 56, constant));
    const double naiveratio = (56.0 / 19.0) * constant;
    const double naivefactor = (91.0 * 60.0) / (naiveratio * 100000.0);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.rpm);
        EXPECT_EQ(g(roadspeed(row.rpm, factor), 3), row.extended);
        EXPECT_EQ(g(row.rpm * naivefactor, 3), row.allinDouble);
    }
}

TEST(gearbox, scalingIsExact) {
    const auto tyre = tyrefrommetric(90, 90, 10);
    for (const auto &column : gearcolumns(gearboxmode::comparison)) {
        SCOPED_TRACE(column.constant);
        const double ratio = overallratio(13, 47, column.constant);
        // Doubling both counts leaves every ratio and speed unchanged.
        EXPECT_EQ(overallratio(26, 94, column.constant), ratio);
        const double factor = speedfactor(tyre.circumference, ratio);
        const double doubled = speedfactor(2 * tyre.circumference, ratio);
        for (int rpm = 1000; rpm <= 12000; rpm += 500) {
            // Doubling the circumference doubles every speed.
            EXPECT_EQ(roadspeed(rpm, doubled), 2 * roadspeed(rpm, factor));
        }
    }
}

TEST(gearbox, zeroCircumferenceGivesZeroSpeeds) {
    const double factor = speedfactor(0, overallratio(14, 50, 29.0 / 5));
    EXPECT_EQ(roadspeed(12000, factor), 0);
    EXPECT_LT(roadspeed(1000, speedfactor(-128, overallratio(14, 50, 29.0 / 5))), 0);
}

} // namespace
} // namespace zefro
