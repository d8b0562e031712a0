// The grid of nearby primaries as the page receives it: valid JSON in the
// grid's shape, its texts as the rider would type or read them, its whole
// numbers as numbers, and its cells a row of bells for each pinion.
#include "page/gridjson.h"

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/report.h"
#include "jsonread.h"

namespace zefro {
namespace {

using jsonread::json;
using jsonread::reader;

std::vector<std::string> texts(const json &array) {
    EXPECT_EQ(array.is, json::array);
    std::vector<std::string> list;
    for (const auto &item : array.items) {
        EXPECT_EQ(item.is, json::string);
        list.push_back(item.text);
    }
    return list;
}

std::string whole(const json &value) {
    EXPECT_EQ(value.is, json::scalar);
    return value.text;
}

TEST(gridjson, noGridIsNull) {
    EXPECT_EQ(gridjson(std::nullopt), "null");
}

TEST(gridjson, theGridsFieldsInOrderAndItsCellsARowForEachPinion) {
    // Two pinions by three bells, each cell named for its place, so that a
    // row read as a column shows.
    nearbygrid grid;
    grid.answers = {"s", "128", "14", "50", "4"};
    grid.pinionat = 2;
    grid.bellat = 3;
    grid.again = "s";
    grid.pinions = {"13", "14"};
    grid.bells = {"49", "50", "51"};
    grid.ownrow = 1;
    grid.owncolumn = 1;
    grid.gears = {"Prima", "Seconda", "Terza", "Quarta"};
    grid.top = 3;
    grid.rpms = {1000, 1500, 12000};
    grid.gear = 2;
    grid.rpm = 1500;
    grid.cells = {"13/49", "13/50", "13/51", "14/49", "14/50", "14/51"};

    const json value = reader(gridjson(grid)).whole();
    ASSERT_EQ(value.is, json::object);
    EXPECT_EQ(value.names(),
              (std::vector<std::string>{"answers", "pinionat", "bellat", "again", "pinions",
                                        "bells", "own", "gears", "top", "rpms", "gear", "rpm",
                                        "cells"}));
    EXPECT_EQ(texts(value["answers"]), grid.answers);
    EXPECT_EQ(whole(value["pinionat"]), "2");
    EXPECT_EQ(whole(value["bellat"]), "3");
    EXPECT_EQ(value["again"].is, json::string);
    EXPECT_EQ(value["again"].text, "s");
    EXPECT_EQ(texts(value["pinions"]), grid.pinions);
    EXPECT_EQ(texts(value["bells"]), grid.bells);
    EXPECT_EQ(value["own"].names(), (std::vector<std::string>{"row", "column"}));
    EXPECT_EQ(whole(value["own"]["row"]), "1");
    EXPECT_EQ(whole(value["own"]["column"]), "1");
    EXPECT_EQ(texts(value["gears"]), grid.gears);
    EXPECT_EQ(whole(value["top"]), "3");
    ASSERT_EQ(value["rpms"].items.size(), 3U);
    EXPECT_EQ(whole(value["rpms"].items[2]), "12000");
    EXPECT_EQ(whole(value["gear"]), "2");
    EXPECT_EQ(whole(value["rpm"]), "1500");

    const auto &rows = value["cells"].items;
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(texts(rows[0]), (std::vector<std::string>{"13/49", "13/50", "13/51"}));
    EXPECT_EQ(texts(rows[1]), (std::vector<std::string>{"14/49", "14/50", "14/51"}));
}

TEST(gridjson, textsEscapedAsTheReportsAre) {
    nearbygrid grid;
    const std::string awkward = "a\"b\\c\n\t\x01 \xc3\xa8";
    grid.answers = {awkward, ""};
    grid.again = awkward;
    grid.pinions = {"1"};
    grid.bells = {awkward};
    grid.cells = {awkward};
    const std::string text = gridjson(grid);
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    const json value = reader(text).whole();
    EXPECT_EQ(texts(value["answers"]), grid.answers);
    EXPECT_EQ(value["again"].text, awkward);
    EXPECT_EQ(texts(value["bells"]), grid.bells);
    EXPECT_EQ(texts(value["cells"].items.at(0)), grid.cells);
    EXPECT_EQ(value["rpms"].items.size(), 0U);
}

TEST(gridjson, aReportsGridAsThePageReadsIt) {
    // 91 cm, 19/56, three speeds, in second at 4500 rpm: the report's own
    // table prints 25.6 there (tests/dialogue/nearby_test.cpp works it out);
    // one pinion and two bells either side.
    const auto grid = nearbyprimaries("s\n91\n19\n56\n3", {1, 2}, {1, 4500, 7500});
    ASSERT_TRUE(grid);
    const json value = reader(gridjson(grid)).whole();
    EXPECT_EQ(texts(value["pinions"]), (std::vector<std::string>{"18", "19", "20"}));
    EXPECT_EQ(texts(value["bells"]), (std::vector<std::string>{"54", "55", "56", "57", "58"}));
    EXPECT_EQ(whole(value["own"]["row"]), "1");
    EXPECT_EQ(whole(value["own"]["column"]), "2");
    const auto &rows = value["cells"].items;
    ASSERT_EQ(rows.size(), 3U);
    for (const auto &row : rows) {
        ASSERT_EQ(row.items.size(), 5U);
    }
    EXPECT_EQ(rows[1].items[2].text, "25.6");
    // The corner of the smallest pinion and the largest bell is that
    // primary's own figure, not its mirror's.
    const auto corner =
        makereport({18, 58, gearboxmode::threespeed}, tyrefromcircumference(91), startdigits);
    EXPECT_EQ(rows[0].items[4].text, corner.rows[(4500 - 1000) / 500].speeds[1].printed);
    EXPECT_NE(rows[0].items[4].text, rows[2].items[0].text);
}

} // namespace
} // namespace zefro
