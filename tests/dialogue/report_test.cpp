// The speed report's layout: widths, padding, notation and the precision it leaves.
#include "dialogue/report.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zefro {
namespace {

std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// The report as printed, its summary at `summarydigits` significant digits.
std::string report(double pinion, double bell, tyrefigures tyre, gearboxmode mode,
                   int summarydigits = startdigits) {
    textcapture captured;
    textout out(captured);
    printreport(out, makereport({pinion, bell, mode}, tyre, summarydigits));
    // The output is left at the table's digits, as the run's next summary is.
    EXPECT_EQ(out.digits(), tabledigits);
    return captured.text;
}

TEST(report, shapeOfEveryLayout) {
    const struct {
        gearboxmode mode;
        const char *header;
        std::size_t ratios;
    } cases[] = {
        {gearboxmode::threespeed, "             Prima   Seconda   Terza ", 3},
        {gearboxmode::fourspeed, "             Prima   Seconda     Terza  Quarta ", 4},
        {gearboxmode::shortfourth, "             Prima   Seconda     Terza  Quarta ", 4},
        {gearboxmode::comparison, "             Prima   Seconda     Terza    Quarta  Quarta corta ",
         5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto l = lines(report(14, 50, tyrefrominch(3, 10), c.mode));
        // Summary of 2 + ratios + 2 lines, two empty lines, header, empty line,
        // then 23 rows each followed by an empty line.
        ASSERT_EQ(l.size(), 2 + c.ratios + 2 + 2 + 1 + 1 + 23 * 2);
        const std::size_t header = 2 + c.ratios + 4;
        EXPECT_EQ(l[header], c.header);
        EXPECT_EQ(l[header - 1], "");
        EXPECT_EQ(l[header + 1], "");
        EXPECT_EQ(l[header + 2].substr(0, 8), "  1000: ");
        EXPECT_EQ(l.back(), "");
        EXPECT_EQ(l[l.size() - 2].substr(0, 8), " 12000: ");
        // Every row is 8 characters of engine speed plus the row widths.
        const std::size_t rowlength = c.ratios == 5 ? 8 + 40 + 14 : 8 + 10 * c.ratios;
        EXPECT_EQ(l[header + 2].size(), rowlength);
    }
}

TEST(report, comparisonHeaderEndsAboveItsNumbers) {
    const auto l = lines(report(14, 50, tyrefrominch(3, 10), gearboxmode::comparison));
    const std::string &header = l[11];
    const std::string &row = l[13];
    EXPECT_EQ(header.rfind("Quarta corta") + 12, row.size());
    // 50 / 14 x 7 / 3 = 8.3333...
    EXPECT_EQ(l[6], "Quarta corta: 8.33333");
}

TEST(report, shortFourthIsLabelledQuarta) {
    const auto l = lines(report(14, 50, tyrefrominch(3, 10), gearboxmode::shortfourth));
    EXPECT_EQ(l[5], "Quarta: 8.33333");
}

TEST(report, shortRatiosArePadded) {
    const auto l = lines(report(20, 20, tyrefrominch(3, 10), gearboxmode::fourspeed));
    EXPECT_EQ(l[0], "Hai scelto la primaria 20/20. ");
    EXPECT_EQ(l[2], "Prima:  5.8");
}

TEST(report, summaryAtTheDigitsAsked) {
    const auto first =
        lines(report(14.5, 50, tyrefrominch(3, 10), gearboxmode::fourspeed, startdigits));
    EXPECT_EQ(first[0], "Hai scelto la primaria 14.5/50. ");
    // 50 / 14.5 x 29 / 5 is 20, padded to four characters.
    EXPECT_EQ(first[2], "Prima:   20");
    EXPECT_EQ(first[6], "Il diametro del pneumatico e' 40.64cm.");
    EXPECT_EQ(first[7], "La circonferenza di rotolamento e' 127.674cm.");
    const auto later =
        lines(report(14, 50, tyrefrominch(3, 10), gearboxmode::fourspeed, tabledigits));
    EXPECT_EQ(later[2], "Prima: 20.7");
    EXPECT_EQ(later[6], "Il diametro del pneumatico e' 40.6cm.");
    EXPECT_EQ(later[7], "La circonferenza di rotolamento e' 128cm.");
}

TEST(report, largeSpeedsTurnScientific) {
    // Pinion 29 and bell 5 make first gear's ratio 1 within a rounding step, so
    // the speed is rpm x U x 60 / 100000: with U = 138.84 cm, 958.0 km/h at 11500
    // rpm and 999.648 at 12000, which rounds to 1000 at three digits.
    const auto l = lines(report(29, 5, tyrefromcircumference(138.84), gearboxmode::threespeed));
    EXPECT_EQ(l.at(l.size() - 4).substr(0, 18), " 11500:        958");
    EXPECT_EQ(l.at(l.size() - 2).substr(0, 18), " 12000:      1e+03");
}

TEST(report, zeroCircumference) {
    const auto l = lines(report(14, 50, tyrefromcircumference(0), gearboxmode::threespeed));
    EXPECT_EQ(l[5], "Il diametro del pneumatico e' 0cm.");
    EXPECT_EQ(l[6], "La circonferenza di rotolamento e' 0cm.");
    EXPECT_EQ(l[11], "  1000:          0         0         0");
}

} // namespace
} // namespace zefro
