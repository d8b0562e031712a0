// The report as the page receives it: valid JSON in the report's shape, every
// text as printed, every speed the same double, and the speeds JSON cannot
// hold as numbers written so the page can turn them back.
#include "page/reportjson.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "jsonread.h"

namespace zefro {
namespace {

using jsonread::json;
using jsonread::reader;

// A double's bits, to tell apart what == does not (0 and -0).
std::uint64_t bits(double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

json parsed(const speedreport &report) {
    return reader(reportjson(report)).whole();
}

// A speed as the page gets it: a JSON number read as the nearest double (as
// JSON.parse reads it), or one of the three strings that stand for no number.
double speedof(const json &kmh) {
    if (kmh.is == json::string) {
        if (kmh.text == "Infinity") {
            return std::numeric_limits<double>::infinity();
        }
        if (kmh.text == "-Infinity") {
            return -std::numeric_limits<double>::infinity();
        }
        EXPECT_EQ(kmh.text, "NaN");
        return std::numeric_limits<double>::quiet_NaN();
    }
    EXPECT_EQ(kmh.text.find_first_not_of("-0123456789.e+"), std::string::npos) << kmh.text;
    return std::strtod(kmh.text.c_str(), nullptr);
}

TEST(reportjson, theWorkedExampleInTheReportsShape) {
    // 3.00-10 (diameter 40.64 cm, circumference 127.674 cm), 14/50, four
    // speeds, the summary at six digits: the figures of the transcript
    // inch-tyre-four-speed.
    const auto report = makereport({14, 50, gearboxmode::fourspeed}, tyrefrominch(3.00, 10), 6);
    const json value = parsed(report);
    ASSERT_EQ(value.is, json::object);
    EXPECT_EQ(value.names(), (std::vector<std::string>{"pinion", "bell", "columns", "diameter",
                                                       "circumference", "rows"}));
    EXPECT_EQ(value["pinion"].text, "14");
    EXPECT_EQ(value["pinion"].is, json::string);
    EXPECT_EQ(value["bell"].text, "50");
    EXPECT_EQ(value["diameter"].text, "40.64");
    EXPECT_EQ(value["circumference"].text, "127.674");

    const struct {
        const char *label;
        const char *ratio;
    } columns[] = {
        {"Prima", "20.7143"}, {"Seconda", "13.7755"}, {"Terza", "9.92063"}, {"Quarta", "7.46753"}};
    const auto &gears = value["columns"];
    ASSERT_EQ(gears.items.size(), std::size(columns));
    for (std::size_t c = 0; c < std::size(columns); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(gears.items[c].names(),
                  (std::vector<std::string>{"label", "shortfourth", "ratio"}));
        EXPECT_EQ(gears.items[c]["label"].text, columns[c].label);
        EXPECT_EQ(gears.items[c]["shortfourth"].text, "false");
        EXPECT_EQ(gears.items[c]["ratio"].text, columns[c].ratio);
    }

    const auto &rows = value["rows"].items;
    ASSERT_EQ(rows.size(), 23U);
    const struct {
        std::size_t row;
        const char *rpm;
        const char *printed[4];
        double near[4]; // worked to three significant digits
    } worked[] = {
        {0, "1000", {"3.7", "5.56", "7.72", "10.3"}, {3.70, 5.56, 7.72, 10.3}},
        {22, "12000", {"44.4", "66.7", "92.7", "123"}, {44.4, 66.7, 92.7, 123}},
    };
    for (const auto &w : worked) {
        SCOPED_TRACE(w.rpm);
        const auto &row = rows[w.row];
        EXPECT_EQ(row.names(), (std::vector<std::string>{"rpm", "speeds"}));
        EXPECT_EQ(row["rpm"].text, w.rpm);
        ASSERT_EQ(row["speeds"].items.size(), 4U);
        for (std::size_t c = 0; c < 4; ++c) {
            const auto &speed = row["speeds"].items[c];
            EXPECT_EQ(speed.names(), (std::vector<std::string>{"kmh", "printed"}));
            EXPECT_EQ(speed["printed"].text, w.printed[c]);
            EXPECT_EQ(speed["kmh"].is, json::scalar);
            EXPECT_NEAR(speedof(speed["kmh"]), w.near[c], 0.005 * w.near[c]);
        }
    }

    // Every speed reads back as the very double of the report.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(bits(speedof(rows[r]["speeds"].items[c]["kmh"])),
                      bits(report.rows[r].speeds[c].kmh))
                << r << ", " << c;
        }
    }
}

TEST(reportjson, theShortFourthMarked) {
    const json value =
        parsed(makereport({14, 50, gearboxmode::comparison}, tyrefromcircumference(128), 3));
    const auto &gears = value["columns"].items;
    ASSERT_EQ(gears.size(), 5U);
    EXPECT_EQ(gears[3]["label"].text, "Quarta");
    EXPECT_EQ(gears[3]["shortfourth"].text, "false");
    EXPECT_EQ(gears[4]["label"].text, "Quarta corta");
    EXPECT_EQ(gears[4]["shortfourth"].text, "true");
}

TEST(reportjson, speedsReadBackBitForBit) {
    const double speeds[] = {0.1,
                             1.0 / 3.0,
                             -0.0,
                             0.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             -123.456e-200,
                             std::nextafter(1.0, 2.0),
                             9007199254740993.0};
    speedreport report{"1", "1", {}, "1", "1", {{1000, {}}}};
    for (const double kmh : speeds) {
        report.rows[0].speeds.push_back({kmh, "x"});
    }
    const json value = parsed(report);
    const auto &read = value["rows"].items[0]["speeds"].items;
    ASSERT_EQ(read.size(), std::size(speeds));
    for (std::size_t i = 0; i < std::size(speeds); ++i) {
        const auto &kmh = read[i]["kmh"];
        SCOPED_TRACE(kmh.text);
        EXPECT_EQ(kmh.is, json::scalar);
        EXPECT_EQ(bits(speedof(kmh)), bits(speeds[i]));
    }
    // The shortest digits, not seventeen of them.
    EXPECT_EQ(read[0]["kmh"].text, "0.1");
    EXPECT_EQ(read[2]["kmh"].text, "-0");
}

TEST(reportjson, speedsThatAreNoNumberAsTheirStrings) {
    // A pinion of 1e300 and a bell of 1e-300 make an overall ratio far below
    // the smallest double: 0 once stored. Each speed is then the
    // circumference over 0: infinite, of the circumference's sign, or 0/0
    // for a circumference of 0.
    const struct {
        double circumference;
        const char *kmh;
    } cases[] = {{128, "Infinity"}, {-128, "-Infinity"}, {0, "NaN"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.circumference);
        const json value = parsed(makereport({1e300, 1e-300, gearboxmode::threespeed},
                                             tyrefromcircumference(c.circumference), 6));
        for (const auto &row : value["rows"].items) {
            for (const auto &speed : row["speeds"].items) {
                EXPECT_EQ(speed["kmh"].is, json::string);
                EXPECT_EQ(speed["kmh"].text, c.kmh);
            }
        }
    }
}

TEST(reportjson, textsEscaped) {
    // Quotes, backslashes and control characters escaped; UTF-8 as it is.
    const std::string awkward = "a\"b\\c\n\t\x01\x1f \xc3\xa8/";
    speedreport report{awkward, "50", {}, "40.6", "128", {}};
    const std::string text = reportjson(report);
    EXPECT_NE(text.find(R"("pinion":"a\"b\\c\u000a\u0009\u0001\u001f )"
                        "\xc3\xa8"
                        R"(/")"),
              std::string::npos)
        << text;
    const json value = reader(text).whole();
    EXPECT_EQ(value["pinion"].text, awkward);
    EXPECT_EQ(value["columns"].items.size(), 0U);
    EXPECT_EQ(value["rows"].items.size(), 0U);
}

} // namespace
} // namespace zefro
