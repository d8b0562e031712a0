// The grid of nearby primaries: the pass read as the dialogue reads it, the
// teeth stepped as a rider types them, and every cell the figure that
// primary's own table prints.
#include "dialogue/nearby.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/report.h"

namespace zefro {
namespace {

// Three pinion steps either side of the rider's own and six bell steps make 2 x 3 + 1 = 7 rows by
// 2 x 6 + 1 = 13 columns, the sizes the tests below index with.
constexpr nearbywindow window{3, 6};

std::vector<std::string> teeth(int from, int count) {
    std::vector<std::string> texts;
    for (int n = from; n < from + count; ++n) {
        texts.push_back(std::to_string(n));
    }
    return texts;
}

// The figure the report of `pinion`/`bell` prints in its table.
std::string printed(double pinion, double bell, gearboxmode mode, const tyrefigures &tyre,
                    std::size_t gear, int rpm) {
    // Only a table cell is read, so the summary digits passed here do not affect the result. The
    // row index holds only for engine speeds the table has, 1000 to 12000 in steps of 500: 4500
    // gives row 7.
    const auto report = makereport({pinion, bell, mode}, tyre, startdigits);
    return report.rows[static_cast<std::size_t>((rpm - 1000) / 500)].speeds[gear].printed;
}

TEST(nearby, theTieHeldAndEveryCellAsItsOwnTablePrintsIt) {
    // 91 cm, 19/56, three speeds: at 4500 rpm in second the table prints
    // 25.6, a decimal tie that arithmetic rounded at each step moves.
    const auto grid = nearbyprimaries("s\n91\n19\n56\n3", window, {1, 4500, 7500});
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->pinions, teeth(16, 7));
    EXPECT_EQ(grid->bells, teeth(50, 13));
    EXPECT_EQ(grid->gears, (std::vector<std::string>{"Prima", "Seconda", "Terza"}));
    EXPECT_EQ(grid->top, 2u);
    EXPECT_EQ(grid->gear, 1u);
    EXPECT_EQ(grid->rpm, 4500);
    EXPECT_EQ(grid->rpms.front(), 1000);
    EXPECT_EQ(grid->rpms.back(), 12000);
    // Fatal on a mismatch, because the lookups below index the cells directly. They lie row by
    // row, one row per pinion: the rider's own 19/56 is row 3, column 6, so cell 3 x 13 + 6 = 45.
    ASSERT_EQ(grid->cells.size(), 7u * 13u);
    EXPECT_EQ(grid->cells[grid->ownrow * 13 + grid->owncolumn], "25.6");
    const auto tyre = tyrefromcircumference(91);
    for (std::size_t r = 0; r < 7; ++r) {
        for (std::size_t c = 0; c < 13; ++c) {
            EXPECT_EQ(grid->cells[r * 13 + c],
                      printed(16.0 + static_cast<double>(r), 50.0 + static_cast<double>(c),
                              gearboxmode::threespeed, tyre, 1, 4500))
                << r << "," << c;
        }
    }
}

TEST(nearby, knowsWhichAnswersAreTheTeethAndWhichAsksForAnotherPass) {
    // Notation 1 asks for no aspect, so the pinion is the fifth answer, index 4; after "s" it
    // would be index 2. Gear -1 names no column and leaves the choice to the top gear.
    const auto grid = nearbyprimaries("n\n1\n3.00\n10\n14.5\n50\ni", window, {-1, 7500, 7500});
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->answers,
              (std::vector<std::string>{"n", "1", "3.00", "10", "14.5", "50", "i"}));
    EXPECT_EQ(grid->pinionat, 4u);
    EXPECT_EQ(grid->bellat, 5u);
    EXPECT_EQ(grid->again, "s");
    // The half tooth survives each whole step: 14.5 - 3 = 11.5 up to 14.5 + 3 = 17.5.
    EXPECT_EQ(grid->pinions, (std::vector<std::string>{"11.5", "12.5", "13.5", "14.5", "15.5",
                                                       "16.5", "17.5"}));
    EXPECT_EQ(grid->gears.back(), "Quarta corta");
    // The longest gear is the fourth, not the short one beside it.
    EXPECT_EQ(grid->gears[grid->top], "Quarta");
    EXPECT_EQ(grid->gear, grid->top);
}

TEST(nearby, answersInExponentFormStepAsTheNumbersTheyRead) {
    const auto typed = nearbyprimaries("s\n91\n1.9e1\n5.6E1\n3", window, {1, 4500, 7500});
    const auto plain = nearbyprimaries("s\n91\n19\n56\n3", window, {1, 4500, 7500});
    ASSERT_TRUE(typed && plain);
    // The answer keeps its typed spelling; only the stepped labels turn into plain decimals.
    EXPECT_EQ(typed->answers[2], "1.9e1");
    EXPECT_EQ(typed->pinions, plain->pinions);
    EXPECT_EQ(typed->bells, plain->bells);
    EXPECT_EQ(typed->cells, plain->cells);
}

TEST(nearby, theWindowStaysAboveZeroTeeth) {
    const auto grid = nearbyprimaries("n\n2\n90\n90\n10\n2\n12\nc", window, {-1, 3000, 7500});
    ASSERT_TRUE(grid);
    // Centred on 2 the window would start at -1, so it slides up to start at 1 and keeps its seven
    // rows, which puts the rider's own pinion in row 1 instead of 3. The bell, 12 - 6 = 6, needs
    // no shift.
    EXPECT_EQ(grid->pinions, teeth(1, 7));
    EXPECT_EQ(grid->ownrow, 1u);
    EXPECT_EQ(grid->bells, teeth(6, 13));
    EXPECT_EQ(grid->owncolumn, 6u);
}

TEST(nearby, aGearOrEngineSpeedTheTableHasNotGivesWayToTheTopGearAndTheOther) {
    // Each choice is a gear, an engine speed and a second speed to try when the table lacks the
    // first. With 7777 for both, the first row's 1000 is left; the last case shows that valid
    // choices are kept, even at the table's edges.
    const struct {
        nearbychoice choice;
        std::size_t gear;
        int rpm;
    } cases[] = {
        {{9, 7777, 7500}, 2, 7500},
        {{-1, 7777, 7777}, 2, 1000},
        {{0, 12000, 7500}, 0, 12000},
    };
    for (const auto &c : cases) {
        const auto grid = nearbyprimaries("s\n91\n19\n56\n3", window, c.choice);
        ASSERT_TRUE(grid);
        EXPECT_EQ(grid->gear, c.gear) << c.choice.gear;
        EXPECT_EQ(grid->rpm, c.rpm) << c.choice.rpm;
    }
}

TEST(nearby, noGridForAPassThatMakesNoReport) {
    // In turn: no input, a pinion of zero, a gearbox letter not offered, and input that ends
    // before the bell.
    for (const char *answers : {"", "s\n91\n0\n56\n3", "s\n91\n19\n56\nx", "s\n91\n19"}) {
        EXPECT_FALSE(nearbyprimaries(answers, window, {-1, 7500, 7500})) << answers;
    }
}

TEST(nearby, teethStepInTheirDigitsAsTyped) {
    // Decimals stay as typed, so 9.90 becomes 10.90, while a leading zero, a plus sign, a bare
    // point and an exponent disappear. Twenty nines carry into a 21-digit number, beyond 64-bit
    // integers. A result of exactly zero, 2 - 2, is refused like a negative one.
    const struct {
        const char *text;
        int step;
        const char *stepped; // nullptr: not above zero
    } cases[] = {
        {"14", 1, "15"},
        {"14.5", -3, "11.5"},
        {"15.3", 1, "16.3"},
        {"0.14", 1, "1.14"}, // 0.14 + 1 in doubles reads back only as 1.1400000000000001
        {"0.28", 3, "3.28"}, // and 0.28 + 3 as 3.2800000000000002
        {"9.90", 1, "10.90"},
        {"10", -3, "7"},
        {"014", 1, "15"},
        {"99999999999999999999", 1, "100000000000000000000"},
        {"0.5", -1, nullptr},
        {"2", -2, nullptr},
        {"1.45e1", 1, "15.5"},
        {"+14", -1, "13"},
        {"14.", 2, "16"},
        {"5e-1", -1, nullptr},
    };
    for (const auto &c : cases) {
        const auto stepped = stepteeth(c.text, c.step);
        if (c.stepped == nullptr) {
            EXPECT_FALSE(stepped) << c.text;
        } else {
            // The substitute text turns a missing result into an ordinary mismatch, so the
            // remaining cases still run.
            EXPECT_EQ(stepped.value_or("(none)"), c.stepped) << c.text << " " << c.step;
        }
    }
}

} // namespace
} // namespace zefro
